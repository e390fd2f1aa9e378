#pragma once

#include "engine/scene/declaration.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <map>

namespace Engine {

/// Notes each callback as "<object>.<callback>", and then runs the action that the test gave for that text.
class Probe : public Component {
public:
    static Description<Probe> Describe() {
        return Declare<Probe, Component>("Test.Probe").Message("Hear", &Probe::Note);
    }

    static inline std::map<std::string, std::function<void()>> actions;
    static std::string TakeTrace() { return std::exchange(trace_, ""); }
    static void Trace(const std::string& text) { trace_ += (trace_.empty() ? "" : " ") + text; }

private:
    void Note(const std::string& callback) {
        const std::string text = Name() + "." + callback;
        Trace(text);
        if (const auto action = actions.extract(text)) {
            action.mapped()();
        }
        ++notes_; // Shows the sanitizer that `this` has survived the action.
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnParentChanged() override { Note("moved"); }
    void OnApplicationPause(bool) override { Note("pause"); }

    static inline std::string trace_;
    int notes_ = 0;
};

class SceneTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        Probe::actions.clear();
        EngineTest::TearDown();
    }

    /// An object with a probe, whose first callbacks are left out of the trace.
    static Ref<SceneObject> Spawn(const std::string& name, Ref<SceneObject> parent = nullptr) {
        SceneObject& object = parent ? SceneObject::CreateChild(*parent, name) : SceneObject::Create(name);
        object.AddComponent<Probe>();
        Probe::TakeTrace();
        return object;
    }

    /// Runs a frame and gives its trace. The default is too short for a fixed step.
    static std::string Frame(double seconds = 0.001) {
        FrameLoop::RunFrame(seconds);
        return Probe::TakeTrace();
    }
};

} // namespace Engine
