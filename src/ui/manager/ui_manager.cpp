/*
 * Keeps the references that the rest of the UI manager works from, and does the direct work on
 * objects: making them, setting their layer, image and clock, and passing touch settings to their
 * receivers. Init has to run first, because it fills the shared `roots`, which the accessors, the
 * texture setters and, through the accessors, the screen and coordinate code read. The creators
 * build on one another, from a bare child to a canvas to a sorted group, so a change in
 * CreateEmpty reaches them all.
 */
#include "ui/manager/ui_manager.h"

#include "core/log/log.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/canvas_renderer.h"
#include "engine/toolkit/canvas/graphic_raycaster.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "ui/content/image_loader.h"
#include "ui/input/receiver_search.h"
#include "ui/manager/auto_render.h"

namespace Quarlow::UI {
namespace {

using Engine::Canvas;
using Engine::RectTransform;

// Null throughout until Init assigns the set as a whole, so a second Init leaves nothing of the
// first behind. The canvas and the camera are derived from `uiRoot`, not passed in.
struct Roots {
    Ref<SceneObject> uiRoot;
    Ref<SceneObject> uiRootPanel;
    Ref<SceneObject> scenePanel;
    Ref<SceneObject> uiModalBackPanel;
    Ref<Canvas> rootCanvas;
    Ref<Engine::Camera> uiCamera;
    /// Not shown: the side margins are invisible.
    Ref<Engine::Sprite> leftMarginSprite;
    Ref<Engine::Sprite> rightMarginSprite;
} roots;

// The panel must be there and carry a RawImage; both are used without a test.
void Show(Ref<SceneObject> panel, Ref<Engine::RenderTexture> rt) {
    panel->GetComponent<Engine::RawImage>()->texture = rt;
}

// A null object gives a null receiver without a warning, which is meant for an object that exists
// but has no receiver. Either way the calling setter gets null and changes nothing.
Ref<TouchEventBehaviour> ReceiverToControl(Ref<SceneObject> object, std::string_view setting) {
    const auto receiver = MirvEventSystem::Utility::ReceiverOf(object);
    if (object && !receiver) {
        Log::LogWarningFormat(
            UIManager::kLogTag,
            "this object {0} cant control {1}, because it doesnt have script TouchEventBehaviour.",
            object->Name(), setting);
    }
    return receiver;
}

} // namespace

void UIManager::Init(Ref<SceneObject> uiRoot, Ref<SceneObject> uiRootPanel, Ref<SceneObject> scenePanel,
                     Ref<SceneObject> uiModalBackPanel, Ref<Engine::Sprite> leftMarginSprite,
                     Ref<Engine::Sprite> rightMarginSprite) {
    const Ref<Canvas> canvas = uiRoot->GetComponent<Canvas>();
    roots = {uiRoot, uiRootPanel,           scenePanel,       uiModalBackPanel,
             canvas, canvas->WorldCamera(), leftMarginSprite, rightMarginSprite};
    // An overlay canvas has no event camera, so there may be nothing to keep. Otherwise the camera
    // must outlive a change of scene, because the coordinate conversions go on asking the canvas
    // for it.
    if (const auto camera = canvas->EventCamera()) {
        camera->Owner().KeepAcrossScenes();
    }
    // Has to follow the assignment of `roots`: it creates the margins below UIRoot and sizes
    // UIRootPanel.
    StartScreenAdaptation();
}

Ref<SceneObject> UIManager::UIRoot() {
    return roots.uiRoot;
}

Ref<SceneObject> UIManager::UIRootPanel() {
    return roots.uiRootPanel;
}

Ref<Canvas> UIManager::RootCanvas() {
    return roots.rootCanvas;
}

Ref<Engine::Camera> UIManager::UICamera() {
    return roots.uiCamera;
}

void UIManager::SetPixelPerfect(bool flag) {
    roots.rootCanvas->pixelPerfect = flag;
}

void UIManager::SetSceneRT(Ref<Engine::RenderTexture> rt) {
    Show(roots.scenePanel, rt);
}

void UIManager::SetUIModalBackRT(Ref<Engine::RenderTexture> rt) {
    if (roots.uiModalBackPanel) {
        Show(roots.uiModalBackPanel, rt);
    }
}

void UIManager::SetUIModalBackActive(bool active) {
    roots.uiModalBackPanel->SetActive(active);
}

SceneObject& UIManager::CreateEmpty(std::string name, Ref<SceneObject> parent) {
    // The RectTransform is requested at creation, since Place below works on it.
    SceneObject& object = SceneObject::CreateChild(parent ? *parent : *roots.uiRootPanel, std::move(name),
                                                   &Engine::TypeOf<RectTransform>());
    object.SetLayer(Layer());
    // Anchors in opposite corners of the parent make the object follow the parent's size.
    RectTransform::Of(object)->Place({0, 0}, {1, 1});
    return object;
}

SceneObject& UIManager::CreateEmptyWithCanvasRenderer(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = CreateEmpty(std::move(name), parent);
    object.AddComponent<Engine::CanvasRenderer>();
    return object;
}

SceneObject& UIManager::CreateEmptyWithCanvas(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = CreateEmpty(std::move(name), parent);
    object.AddComponent<Canvas>();
    object.AddComponent<Engine::GraphicRaycaster>();
    // Sorted last, when the new canvas is there to be ordered.
    AutoRender::AutoSort(object);
    return object;
}

// No parent is passed on, so a group sits on the window panel and its canvas is nested in the root
// canvas. `overrideSorting` lets it have a sorting layer of its own there.
SceneObject& UIManager::CreateGroup(std::string name, const std::string& sortingLayerName) {
    SceneObject& group = CreateEmptyWithCanvas(std::move(name));
    Canvas& canvas = *group.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.SetSortingLayerName(sortingLayerName);
    group.AddComponent<AutoRender>();
    return group;
}

int UIManager::Layer() {
    // Looked up by name at the first call, then reused.
    static const int layer = Engine::Layers::Find("UI");
    return layer;
}

void UIManager::SetLayer(Ref<SceneObject> ui, int layer) {
    if (ui) {
        ui->VisitTree([layer](SceneObject& object) { object.SetLayer(layer); });
    }
}

void UIManager::SetImage(Ref<SceneObject> ui, const std::string& assetBundleName,
                         const std::string& imageName) {
    if (ui) {
        // A repeated call finds the loader that the first one added and hands it the new sprite.
        ui->GetOrAddComponent<ImageLoader>().SetImageSpriteSync(assetBundleName, imageName);
    }
}

// Reaches inactive objects as well, so they are right once activated. What is added below later
// keeps its own clock until another call.
void UIManager::SetAnimatorAndParticleUseUnscaleTime(Ref<SceneObject> object) {
    if (!object) {
        return;
    }
    for (const auto particles : object->GetComponentsInChildren<Engine::ParticleSystem>(Inactive::Include)) {
        particles->useUnscaledTime = true;
    }
    for (const auto animator : object->GetComponentsInChildren<Engine::Animator>(Inactive::Include)) {
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    }
}

void UIManager::CancelTouch(Ref<SceneObject> object) {
    MirvEventSystem::Utility::CancelFingerTouch(object);
}

void UIManager::SetSceneObjectFingerNum(Ref<SceneObject> object, int fingerNum) {
    if (const auto receiver = ReceiverToControl(object, "fingerNum")) {
        receiver->canProcessFingerNum = fingerNum;
    }
}

void UIManager::SetSceneObjectZoomEnable(Ref<SceneObject> object, bool flag) {
    if (const auto receiver = ReceiverToControl(object, "zoom")) {
        receiver->zoomEnable = flag;
    }
}

} // namespace Quarlow::UI
