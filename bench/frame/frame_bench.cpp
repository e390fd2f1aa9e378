/*
 * Checks that objects whose component has no callback of its own add next to nothing to a frame,
 * by timing idle frames with 100 and with 100,000 of them. Each run destroys its world afterwards,
 * as the objects would otherwise pile up in the next.
 */
#include "base/async/main_thread.h"
#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/ratio.h"

namespace {

using namespace Engine;

struct Passive : Component {
    static Description<Passive> Describe() { return Declare<Passive, Component>("Bench.Passive"); }
};

void IdleFrame(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject::Create().AddComponent<Passive>();
    }
    for (auto _ : state) {
        FrameLoop::RunFrame(0.02);
    }
    DestroyWorld();
}
BENCHMARK(IdleFrame)->Arg(100)->Arg(100'000);

} // namespace

int main(int argc, char** argv) {
    MainThread::Claim();
    return Bench::Run(
        argc, argv,
        {{"idle frame, 100,000 passive objects / 100", "IdleFrame/100000", "IdleFrame/100", 1.1}});
}
