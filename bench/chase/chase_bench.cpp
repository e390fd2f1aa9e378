/*
 * Times what twenty chasing guards on a gridded field cost per frame, against the bare cost of the
 * path queries behind their steering. The field, the player and the guards are set up once in
 * main, and the benchmarks share that scene through the global list of chasers. ChaseStep runs
 * whole frames, ChasersAlone calls the chasers' fixed step with no frame around it, and RawPaths
 * asks the navigation directly for routes from the same twenty places. The engine has to be
 * started before the field is built, and the field before the guards.
 */
#include "app/root/client.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/transform.h"
#include "scene/maps/grid_space.h"
#include "scene/traps/chase.h"
#include "scene/traps/trap_helper.h"
#include "scene/walking/custom_nav_mesh_builder.h"
#include "support/ratio.h"
#include "support/scratch_folder.h"

namespace {

using namespace Quarlow;
using G7::Scene::Chase;

constexpr int kChasers = 20;
// A pillar can never cover this cell: its x is odd, but 15 is not a multiple of 4.
constexpr Vector3 kPlayerPlace = CellToWorld({15, 15});

// Filled once by StartChasers, in the order of the guards' indices, and kept for the whole run.
std::vector<Ref<Chase>> chasers;

Vector3 GuardPlace(int index) {
    // Five guards to a row, 6 cells apart in x and 8 in y: index 7 is column 2 of row 1, so cell
    // (14, 10), and the last, 19, is cell (26, 26), still inside the field. Each x is even, so no
    // guard starts on a pillar.
    return CellToWorld({index % 5 * 6 + 2, index / 5 * 8 + 2});
}

/// 30 by 30 cells, with a pillar on a third of those whose x is odd and whose y is a multiple of 4.
void BuildField() {
    const Ref<SceneObject> root = Engine::ReadObject(R"({"tag": "DungeonSceneRoot",
        "components": {"Quarlow.G7.Scene.CustomNavMeshBuilder": {}},
        "children": [{"layer": "Tile", "position": [5.8, 0, -8.12], "scale": [1.2, 1, 1.68],
                      "components": {"Engine.MeshFilter": {"mesh": {"shape": "Plane"}}}}]})");
    // The seed is fixed, so that runs can be compared on the same layout of pillars.
    Random random(1);
    std::vector<Vector2Int> pillars;
    for (int x = 1; x < 30; x += 2) {
        for (int y = 0; y < 30; y += 4) {
            if (random.Next(3) == 0) {
                pillars.push_back({x, y});
            }
        }
    }
    root->GetComponent<G7::Scene::CustomNavMeshBuilder>()->BuildDynamicNavMesh({}, {}, pillars);
}

/// At speed 0, so that every step asks for the same paths.
void StartChasers() {
    SceneObject& player = SceneObject::Create("player");
    player.GetTransform().SetPosition(kPlayerPlace);
    player.AddComponent<Engine::SphereCollider>();
    for (int i = 0; i < kChasers; ++i) {
        SceneObject& guard = SceneObject::Create("guard");
        const Vector3 place = GuardPlace(i);
        guard.GetTransform().SetPosition(place);
        TrapHelper::AddPatrol(guard, i);
        TrapHelper::AddChase(guard, i, 1, 2, place.x, place.z, 3, 3, 0);
        chasers.push_back(guard.GetComponent<Chase>());
        chasers.back()->SetTarget(player);
        chasers.back()->StartChase(0);
    }
}

/// A whole frame with one fixed step, contacts and steering included.
void ChaseStep(benchmark::State& state) {
    for (auto _ : state) {
        Engine::FrameLoop::RunFrame(0.02);
    }
    // Checked after the timing: with a guard in another state, the step would no longer be the
    // work that RawPaths is compared with.
    for (const Ref<Chase> chaser : chasers) {
        if (chaser->State() != Chase::RunningState::Chasing) {
            state.SkipWithError("a guard gave up");
        }
    }
}
BENCHMARK(ChaseStep);

/// The chasers' own share of that step.
void ChasersAlone(benchmark::State& state) {
    for (auto _ : state) {
        for (const Ref<Component> chaser : chasers) {
            chaser->OnFixedStep();
        }
    }
}
BENCHMARK(ChasersAlone);

void RawPaths(benchmark::State& state) {
    Engine::NavMeshPath path;
    for (auto _ : state) {
        for (int i = 0; i < kChasers; ++i) {
            benchmark::DoNotOptimize(Engine::Navigation::CalculatePath(GuardPlace(i), kPlayerPlace, path));
        }
    }
}
BENCHMARK(RawPaths);

} // namespace

int main(int argc, char** argv) {
    // Declared first and so destroyed last, after the engine that was started on these folders has
    // shut down.
    const Testing::ScratchFolder package;
    const Testing::ScratchFolder data;
    package.Write("app.json", R"({"layers": {"Tile": 8}})");
    RegisterClient();
    Engine::Start({.packagePath = package.Path(), .dataPath = data.Path()});
    BuildField();
    StartChasers();
    const int status =
        Bench::Run(argc, argv,
                   {{"fixed step with 20 chasers / their path queries", "ChaseStep", "RawPaths", 1.5},
                    {"the chasers' callbacks alone / their path queries", "ChasersAlone", "RawPaths", 1.5}});
    Engine::Shutdown();
    return status;
}
