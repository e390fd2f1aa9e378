#pragma once

#include "engine/scene/content/inline_content.h"
#include "engine/scene/content/instantiate.h"
#include "ui/ui_test.h"

namespace Testing {

class WidgetTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterWindowTypes();
        RunLua(R"(
            local panel = Engine.SceneObject.Find("UIRootPanel")
            Families = Quarlow.Lua.UI
            function find(path) return UI.GetChild(panel, path) end)");
    }

    /// Puts an object into the middle of the window panel, on the UI layer.
    Engine::Ref<Engine::SceneObject> Add(std::string_view json) {
        const Engine::Ref<Engine::SceneObject> object = Engine::ReadObject(json, panel);
        Quarlow::UI::UIManager::SetLayer(object);
        return object;
    }

    template <class T>
    Engine::Ref<T> Get(std::string_view path) {
        return panel->FindChild(path)->GetComponent<T>();
    }

    static constexpr Base::Vector2 kMiddle{960, 540};
    static constexpr Base::Vector2 kAway{100, 100};
    /// Frames in which a fade of the standard length ends.
    static constexpr int kFade = 6;
};

} // namespace Testing
