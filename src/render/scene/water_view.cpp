/*
 * Keeps one square render texture and, for each viewing camera, a hidden camera that draws into
 * it. Prepare is the way in: it fits the texture, finds or makes the viewer's camera, copies the
 * viewer's settings and sets the target. It does not render or move the camera; that is left to
 * the caller. Release undoes it all, and a later Prepare starts afresh.
 */
#include "render/scene/water_view.h"

#include "base/format.h"
#include "engine/graphics/camera_attachments.h"
#include "engine/scene/transform.h"

namespace Quarlow::Render::Effect {
namespace {

using Engine::Camera;
using Engine::CameraSkybox;

Camera& CreateHiddenCamera(std::string name, const Transform& place) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetHideFlags(Engine::HideFlags::HideAndDontSave);
    // The water's place is only a starting point; it is not updated when the camera is reused.
    object.GetTransform().SetPosition(place.Position());
    object.GetTransform().SetRotation(place.Rotation());
    Camera& camera = object.AddComponent<Camera>();
    camera.SetEnabled(false);
    object.AddComponent<CameraSkybox>();
    object.AddComponent<Engine::FlareLayer>();
    return camera;
}

void CopySky(const Camera& from, Camera& to) {
    const Ref<CameraSkybox> source = from.Owner().GetComponent<CameraSkybox>();
    CameraSkybox& sky = to.Owner().GetOrAddComponent<CameraSkybox>();
    // On only if the viewer has a skybox component with a material, which also makes the read of
    // source below valid.
    sky.SetEnabled(source && source->material);
    if (sky.Enabled()) {
        sky.material = source->material;
    }
}

void CopyModes(const Camera& from, Camera& to) {
    to.clearFlags = from.clearFlags;
    to.backgroundColor = from.backgroundColor;
    if (from.clearFlags == Engine::CameraClearFlags::Skybox) {
        CopySky(from, to);
    }
    to.CopyLensFrom(from);
    // The target is square, so the viewer's own ratio is set explicitly: a 1920 by 1080 viewer
    // gives about 1.78, not 1.
    to.SetAspect(from.Aspect());
}

} // namespace

Camera& WaterView::Prepare(const Component& water, Camera& viewer, int textureSize) {
    FitTexture(water, textureSize);
    Camera& camera = CameraFor(water, viewer);
    CopyModes(viewer, camera);
    camera.SetTargetTexture(texture_);
    return camera;
}

void WaterView::Release() {
    // Empties the handle as it destroys, so that FitTexture sees no texture and makes a new one
    // next time.
    Engine::Destroy(std::exchange(texture_, {}));
    for (const Ref<Camera> viewer : cameras_.Keys()) {
        DropCamera(viewer);
    }
}

void WaterView::FitTexture(const Component& water, int size) {
    // Comparing the width is enough, because the textures made below are square.
    if (texture_ && texture_->Width() == size) {
        return;
    }
    constexpr int kDepthBits = 16;
    Engine::Destroy(std::exchange(texture_, {}));
    texture_ =
        Engine::MakeAsset<Engine::RenderTexture>(Engine::RenderTextureDescriptor{size, size, kDepthBits});
    texture_->SetName(Format("{0}{1}", textureName_, water.InstanceId()));
}

Camera& WaterView::CameraFor(const Component& water, Camera& viewer) {
    // An entry can outlast its hidden camera; then a new one is made and stored under the same
    // viewer.
    if (const Ref<Camera>* known = cameras_.Find(viewer); known && *known) {
        return **known;
    }
    // Entries of destroyed viewers are cleared only when a camera has to be made, which keeps the
    // usual path to one lookup.
    for (const Ref<Camera> other : cameras_.Keys()) {
        if (!other) {
            DropCamera(other);
        }
    }
    Camera& camera = CreateHiddenCamera(
        Format("{0}{1} for {2}", cameraName_, water.InstanceId(), viewer.InstanceId()), water.GetTransform());
    cameras_.Set(viewer, camera);
    return camera;
}

void WaterView::DropCamera(Ref<Camera> viewer) {
    // The viewer must be a key of the map, as the result of Take is dereferenced unchecked; the
    // callers pass its own keys.
    if (const Ref<Camera> camera = *cameras_.Take(viewer)) {
        // Destroys the whole object, since CreateHiddenCamera made it for this camera alone.
        Engine::Destroy(camera->OwnerRef());
    }
}

} // namespace Quarlow::Render::Effect
