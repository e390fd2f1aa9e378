/*
 * Checks that copying a tree of objects costs no more per object as the tree grows, by copying and
 * destroying the same 10,000 objects once as a single tree and once as a hundred small ones. The
 * components in a tree refer to objects of that tree, so a copy has such references to deal with
 * as well.
 */
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "support/ratio.h"

namespace {

using namespace Engine;

struct Follower : Component {
    static Description<Follower> Describe() {
        return Declare<Follower, Component>("Bench.Follower")
            .Field("speed", &Follower::speed)
            .Field("leader", &Follower::leader);
    }

    float speed = 1;
    Ref<SceneObject> leader;
};

/// Every run copies and destroys this many objects, in trees of the size under test.
constexpr int kObjects = 10'000;

/// One flat row of siblings, the shape in which a search per child would show.
SceneObject& MakeTemplate(int size) {
    SceneObject& root = SceneObject::CreateTemplate("Root");
    Ref<SceneObject> previous = root;
    // Starts at 1 because the root is itself one of the `size` objects.
    for (int i = 1; i < size; ++i) {
        SceneObject& child = SceneObject::CreateChild(root, "Child");
        // The exchange gives the leader the object before and keeps this child for the next turn:
        // the first child follows the root, the second follows the first.
        child.AddComponent<Follower>().leader = std::exchange(previous, child);
    }
    return root;
}

void InstantiateTrees(benchmark::State& state) {
    const auto size = static_cast<int>(state.range(0));
    SceneObject& source = MakeTemplate(size);
    // 100 copies of a tree of 100, or one of 10,000.
    std::vector<Ref<SceneObject>> copies(static_cast<std::size_t>(kObjects / size));
    for (auto _ : state) {
        for (Ref<SceneObject>& copy : copies) {
            copy = Instantiate(source);
        }
        for (const Ref<SceneObject> copy : copies) {
            DestroyImmediate(copy);
        }
    }
    DestroyImmediate(source);
}
BENCHMARK(InstantiateTrees)->Arg(100)->Arg(kObjects);

} // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv,
                      {{"one tree of 10,000 objects to 100 trees of 100", "InstantiateTrees/10000",
                        "InstantiateTrees/100", 1.5}});
}
