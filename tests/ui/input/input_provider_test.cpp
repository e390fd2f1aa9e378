/*
 * Tests the way from native touch samples and keys to the events that scripts see, above all when
 * something goes wrong on that way. Samples are posted from outside the frame, in the last test
 * from a second thread, and a Step turns them into events. One test makes a raycaster throw in the
 * middle of a run of taps; another lets random fingers play on listeners that destroy, disable or
 * cancel receivers, and then demands that no receiver still holds a finger.
 */
#include "android/java/java_layer.h"
#include "android/touch/native_touch.h"
#include "base/random.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/screen.h"
#include "engine/toolkit/input/raycaster.h"
#include "ui/input/input_provider.h"
#include "ui/input/touch_event_behaviour.h"
#include "ui/ui_test.h"

#include <thread>

namespace {

using namespace Quarlow;
using UI::MirvEventSystem::InputProvider;

/// Fails every hit test on the right half of the screen.
class FaultyRaycaster : public Engine::Raycaster {
public:
    // Declares the component to the engine under a name of its own, with Raycaster as its base.
    static Description<FaultyRaycaster> Describe() {
        return Engine::Declare<FaultyRaycaster, Raycaster>("Testing.FaultyRaycaster");
    }

    Ref<Engine::Camera> EventCamera() const override { return nullptr; }
    void Raycast(Vector2 point, std::vector<Engine::RaycastResult>&) override {
        if (point.x > 960) {
            throw InvalidOperation("faulty");
        }
    }
};

using InputProviderTest = Testing::UITest;

TEST_F(InputProviderTest, AnErrorInDispatchNeitherRepeatsNorLosesATap) {
    EXPECT_EQ(Android::JavaLayer::Calls().back().method, "StartNativeTouch");
    RegisterWindowTypes();
    RunLua(R"(watch(box("button", nil, 0, 0, 500, 500), "PointerClick"))");
    panel->AddComponent<FaultyRaycaster>();
    // The outer taps land at x = 192 on the button and the middle one at 1728, where the raycaster
    // throws. All six samples are queued before the first step, so the error must neither replay
    // the first tap nor take the third with it.
    for (const float x : {0.1F, 0.9F, 0.1F}) {
        InputProvider::NativeTouchCallback(0, x, 0.1F, 0, 0, 1);
        InputProvider::NativeTouchCallback(0, x, 0.1F, 0, 3, 1);
    }
    Step(3);
    EXPECT_TRUE(engineLog.TakeError("faulty"));
    EXPECT_EQ(Heard(), "button.PointerClick button.PointerClick");
}

TEST_F(InputProviderTest, ScriptsReadKeys) {
    RunLua(R"(local input, escape = Quarlow.UI.MirvEventSystem.InputProvider, Engine.KeyCode.Escape
              function key() return ("%s %s %s"):format(input.GetKeyDown(escape), input.GetKey(escape), input.GetKeyUp(escape)) end)");
    Engine::InputDevice::SendKey(Engine::KeyCode::Escape, true);
    Step();
    // The three values are pressed in this frame, held, and released in this frame.
    EXPECT_EQ(RunLua<std::string>("return key()"), "true true false");
    Engine::InputDevice::SendKey(Engine::KeyCode::Escape, false);
    Step();
    EXPECT_EQ(RunLua<std::string>("return key()"), "false false true");
}

/// Four nested towers of receivers, whose listeners do something rash now and then. A fallen tower is
/// rebuilt.
constexpr std::string_view kRashScripts = R"(
    local events = [[PointerDown PointerMove PointerUp PointerCancel PointerClick BeginLongPress LongPress
        EndLongPress CancelLongPress BeginDrag Drag EndDrag CancelDrag BeginZoom Zoom EndZoom CancelZoom Drop]]
    local towers, objects = {}, {}
    local deeds = {
        UI.Destroy, UI.CancelTouch, Engine.Object.Destroy, Engine.Object.DestroyImmediate,
        function(object) object:SetActive(false) object:SetActive(true) end,
        function(object) Engine.Object.DestroyImmediate(object:GetComponent("TouchEventBehaviour")) end,
        function(object) UI.SetSceneObjectFingerNum(object, math.random(0, 3)) end,
    }
    kinds = {}

    local function listen(object)
        for event in events:gmatch("%a+") do
            if math.random(3) > 1 then
                Events["Add" .. event .. "Listener"](object, function()
                    kinds[event] = true
                    local victim = math.random(2) == 1 and object or objects[math.random(#objects)]
                    if math.random(40) == 1 and Engine.Object.IsAlive(victim) then deeds[math.random(#deeds)](victim) end
                end)
            end
        end
        UI.SetSceneObjectFingerNum(object, math.random(3))
        UI.SetSceneObjectZoomEnable(object, math.random(3) == 1)
    end

    function rebuild()
        for i = 1, 4 do
            if not Engine.Object.IsAlive(towers[i]) then
                local object = box("tower", nil, (i - 1) * 480, 0, 480, 1080)
                towers[i] = object
                for level = 1, 3 do
                    listen(object)
                    objects[i * 3 - 3 + level] = object
                    object = box("floor", object, 0, 0, 480, 1080 - level * 270)
                end
            end
        end
    end)";

/// Ten fingers that mostly behave, and are all lifted in the end.
void PostStorm(int seed, int samples) {
    Random random(seed);
    // Each finger keeps its last sample, so resting and lifting phases reuse the position and time
    // only moves forward.
    std::array<Android::NativeTouch::Sample, 10> fingers{};
    for (int count = 0; count < samples; ++count) {
        const int id = random.Next(10);
        Android::NativeTouch::Sample& sample = fingers[id];
        // Repeats serve as weights: 5 of the 14 entries are moves and 4 are rests, against 2
        // beginnings, 2 lifts and 1 of phase 4. Nothing keeps a finger from moving before it is
        // down.
        constexpr int kPhases[] = {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4};
        sample.fingerId = id;
        sample.phase = kPhases[random.Next(std::ssize(kPhases))];
        // Steps of up to 299 ms let a finger that rests for a few samples reach a long press.
        sample.timestamp += random.Next(300);
        if (sample.phase <= 1) {
            // Values run up to 1.099, so some touches fall outside the screen.
            sample.x = static_cast<float>(random.Next(1100)) / 1000;
            sample.y = static_cast<float>(random.Next(1100)) / 1000;
        }
        Android::NativeTouch::Post(sample);
        // Flushing after every fourth sample lets a frame meet anything from no new samples to
        // several batches.
        if (count % 4 == 0) {
            Android::NativeTouch::Flush();
        }
    }
    // Lifts all ten, whether they are down or not. Without this a finger could rightly still be
    // held when the test looks.
    for (int id = 0; id < 10; ++id) {
        Android::NativeTouch::Post({.fingerId = id, .phase = 3});
    }
    Android::NativeTouch::Flush();
}

TEST_F(InputProviderTest, StormsOfFingersOnRashListenersLeaveNoFingerHeld) {
    RegisterWindowTypes();
    // Each tower has three receivers with random listeners and a bare box on top. One call in
    // about forty does a deed to the receiver itself or to another of the twelve, which may be
    // dead by then and is checked for that first.
    RunLua(kRashScripts);
    // Fixes the sequence of random numbers in Lua, as the seed does for the samples. How the two
    // threads interleave still differs from run to run.
    RunLua("math.randomseed(1)");
    for (int seed = 1; seed <= 60; ++seed) {
        std::atomic<bool> over = false;
        // Declared after the flag it writes to, so it is destroyed first, and its destructor waits
        // for the thread to finish.
        const std::jthread device([&over, seed] {
            PostStorm(seed, 150);
            // Set after the last flush, so whoever reads true knows that all samples have been
            // posted.
            over = true;
        });
        do {
            RunLua("rebuild()");
            // The width changes from one seed to the next, so the screen is resized between
            // storms.
            Engine::Screen::SetDisplay(seed % 2 == 0 ? 1920 : 2040, 1080, 1920);
            Step();
        } while (!over);
        // Handles what was flushed after the last frame in the loop had taken its samples.
        Step();

        // Inactive receivers are included, since a deed may have switched one off while it held a
        // finger.
        for (const auto receiver :
             panel->GetComponentsInChildren<UI::TouchEventBehaviour>(Inactive::Include)) {
            ASSERT_EQ(receiver->FingerNum(), 0) << "seed " << seed;
            ASSERT_TRUE(receiver->ZoomFingerList().empty()) << "seed " << seed;
        }
    }
    // Makes sure that the storms really got as far as clicks, drags, drops, zooms and long
    // presses, as the checks above would also pass if no touch had arrived.
    RunLua(
        "assert(kinds.PointerClick and kinds.Drag and kinds.Drop and kinds.Zoom and kinds.BeginLongPress)");
}

} // namespace
