#include "support/client/client_test.h"

#include "engine/scene/content/inline_content.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/input/input_device.h"
#include "ui/input/input_provider.h"
#include "ui/manager/text_tool.h"
#include "ui/manager/ui_manager.h"

namespace Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Quarlow::UI::UIManager;
using Quarlow::UI::MirvEventSystem::InputProvider;

/// What the first scene provides in the game.
constexpr std::string_view kRoots = R"({"name": "UI", "children": [
    {"name": "UICamera", "components": {
        "Engine.Camera": {"orthographic": true, "depth": 10, "clearFlags": "Depth", "cullingMask": ["UI"]}}},
    {"name": "UIRoot", "layer": "UI",
     "components": {"Engine.Canvas": {"renderMode": "Camera", "camera": "../UICamera"}, "Engine.CanvasScaler": {},
                    "Engine.GraphicRaycaster": {}, "Engine.EventSystem": {}},
     "children": [
        {"name": "ScenePanel", "layer": "UI", "components": {
            "Engine.RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 1080]},
            "Engine.RawImage": {"raycastTarget": false, "color": [1, 1, 1, 0]}}},
        {"name": "UIModalBackPanel", "layer": "UI", "active": false, "components": {"Engine.RawImage": {}}},
        {"name": "UIRootPanel", "layer": "UI", "components": {
            "Engine.RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5]}}}]}]})";

// Maps each word of the list to a class whose Create returns a table of the object and the type's
// name. The pattern %w+ splits at blanks and line breaks alike, and `name` is a new local in each
// round, so every Create keeps its own type.
constexpr std::string_view kWindowTypes = R"(
    local classes = {}
    for name in ([[Window Video CurrencyRichText CurrencyText RichText Text InputField MirvButton Button MirvToggle
                   TwoValueProgressBar GroupButton Live2D Effect Model Scrollbar Image Mesh RawImage]]):gmatch("%w+") do
        classes[name] = {Create = function(object) return {object = object, type = name} end}
    end
    Quarlow.UI.UIManager.InitLuaWindows(classes))";

/// The root component's share of each frame.
class UIStepper : public Engine::Component {
public:
    static Engine::Description<UIStepper> Describe() {
        return Engine::Declare<UIStepper, Component>("Testing.UIStepper");
    }

private:
    void OnFrame() override {
        InputProvider::Update();
        UIManager::UpdateUIPixelState();
    }
};

} // namespace

Ref<SceneObject> ClientTest::StartUI() {
    const Ref<SceneObject> roots = Engine::ReadObject(kRoots);
    roots->KeepAcrossScenes();
    // Also the owner of the routines that TextTool starts below; the lambda's reference keeps the
    // component alive for as long as TextTool keeps the lambda.
    const Ref<UIStepper> stepper = roots->AddComponent<UIStepper>();
    const Ref<SceneObject> root = roots->FindChild("UIRoot");
    InputProvider::Init();
    UIManager::Init(root, root->FindChild("UIRootPanel"), root->FindChild("ScenePanel"),
                    root->FindChild("UIModalBackPanel"));
    Quarlow::UI::TextTool::Init(
        [stepper](Engine::Routine routine) { return stepper->StartRoutine(std::move(routine)); });
    return UIManager::UIRootPanel();
}

void ClientTest::RegisterWindowTypes() {
    RunLua(kWindowTypes);
}

// Sends one phase and runs one frame, so a drag takes a call for each phase, with the same finger
// number throughout.
void ClientTest::Touch(int finger, Base::Vector2 position, Engine::TouchPhase phase) {
    Engine::InputDevice::SendTouch(finger, position, phase);
    Step();
}

void ClientTest::Tap(Base::Vector2 position) {
    Engine::InputDevice::Tap(position);
    Step(2);
}

// The point is worked out at the time of the call, so an object that moves later needs a new call.
void ClientTest::Tap(Ref<SceneObject> object) {
    Tap(Engine::InputDevice::ScreenPointOf(*object));
}

} // namespace Testing
