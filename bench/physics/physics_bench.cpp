/*
 * Times one fixed physics step over a field of scattered colliders, at 100 and at 10,000 objects,
 * to show how the cost grows with their number. A cost in proportion would give a ratio of 100,
 * and `main` sets 200.
 */
#include "base/async/main_thread.h"
#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/ratio.h"

namespace {

using namespace Engine;

/// At one density whatever their number. Every other one is a trigger, and every tenth a drifting body.
void Scatter(std::int64_t count) {
    Random random(1);
    // The area is 9 square units for each object: 100 of them get a side of 30, and 10,000 a side
    // of 300.
    const float side = 3 * std::sqrt(static_cast<float>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        SceneObject& object = SceneObject::Create();
        object.GetTransform().SetPosition({random.Range(0.0F, side), 0, random.Range(0.0F, side)});
        if (i % 2 == 0) {
            object.AddComponent<BoxCollider>();
        } else {
            object.AddComponent<SphereCollider>().SetIsTrigger(true);
        }
        // Multiples of 10 are even, so the bodies sit on box colliders and never on triggers.
        if (i % 10 == 0) {
            Rigidbody& body = object.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetVelocity({random.Range(-0.01F, 0.01F), 0, random.Range(-0.01F, 0.01F)});
        }
    }
}

void FixedStep(benchmark::State& state) {
    Scatter(state.range(0));
    Simulation simulation;
    // The first step after the scatter is left out of the timing.
    simulation.Step(Time::kFixedDeltaTime);
    for (auto _ : state) {
        simulation.Step(Time::kFixedDeltaTime);
    }
    DestroyWorld();
}
BENCHMARK(FixedStep)->Arg(100)->Arg(10'000);

} // namespace

int main(int argc, char** argv) {
    MainThread::Claim();
    return Bench::Run(argc, argv,
                      {{"fixed step, 10,000 colliders / 100", "FixedStep/10000", "FixedStep/100", 200}});
}
