/*
 * Turns the running cameras into the screen's image, once a frame. `RenderFrame` sorts the cameras
 * and has them render one by one; `RenderCamera` then collects quads from the renderers and the
 * signal into a picture, stores that as the target's contents, and passes it through the image
 * filters. The screen's own quads are laid over the result last. Callbacks run in the middle of
 * all this and may disable or destroy what is being worked on, so state is checked again after
 * them.
 */
#include "engine/graphics/rendering.h"

#include "base/immortal.h"
#include "engine/graphics/draw_recorder.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

template <class Interface>
Interface* AsListener(Ref<Component> component) {
    // The listener interfaces are not related to `Component`, so this casts across to another base
    // of the same object, and gives null where the component does not derive from it.
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Interface*>(component.Get()) : nullptr;
}

/// Like `SceneObject::Notify`, but for enabled components only, and without allocating.
template <class Interface, class Call>
void NotifyEnabled(Ref<SceneObject> object, Call&& call) {
    // Nested calls stack their components above those of the outer ones.
    static std::vector<Ref<Component>> pending;
    if (!object) {
        return;
    }
    // The components are copied, so a callback may add or remove some without disturbing the loop.
    // It goes by index because a nested call can grow the vector and move its storage. With 3
    // components in the outer call, a nested one starts at 3 and shrinks the vector back to 3 when
    // it is done.
    const std::size_t first = pending.size();
    pending.insert(pending.end(), object->Components().begin(), object->Components().end());
    for (std::size_t i = first, end = pending.size(); i < end; ++i) {
        // Checked at its turn, not when the list is made: an earlier listener may have disabled or
        // destroyed this component.
        if (Interface* listener = AsListener<Interface>(pending[i])) {
            Guarded([&] { call(*listener); });
        }
    }
    pending.resize(first);
}

bool IsInView(const Renderer& renderer, const Frustum& frustum) {
    const std::optional<Bounds> bounds = renderer.LocalBounds();
    return !bounds || frustum.MayContain(*bounds, renderer.GetTransform().LocalToWorldMatrix());
}

void DrawRenderers(Camera& camera, const RenderTarget& target, QuadList& quads) {
    // The frustum and the mask are taken once, so a callback that moves the camera or changes its
    // mask does not affect which renderers this pass picks.
    const Frustum frustum(camera.CullingMatrix());
    const LayerMask layers = camera.cullingMask;
    Renderer::Running().ForEach([&](Renderer& renderer) {
        // A callback for an earlier renderer may have destroyed the camera; the remaining
        // renderers are then passed over.
        if (!camera.IsAlive() || !layers.Contains(renderer.Owner().Layer()) || !IsInView(renderer, frustum)) {
            return;
        }
        NotifyEnabled<RendererListener>(
            renderer.OwnerRef(), [&](RendererListener& listener) { listener.OnWillRenderObject(camera); });
        // The callback may have disabled the renderer or changed its mode. One that casts shadows
        // only is still notified, but adds no quads.
        if (!renderer.IsActiveAndEnabled() || renderer.shadowCastingMode == ShadowCastingMode::ShadowsOnly) {
            return;
        }
        quads.BeginGroup(
            {renderer.sortingLayerId, renderer.sortingOrder, renderer.GetTransform().Position()});
        renderer.AddQuads(quads);
        if (DrawRecorder* recorder = DrawRecorder::Active()) {
            recorder->AddRenderer(camera, renderer, target);
        }
    });
}

Picture::Ground GroundFor(const Camera& camera) {
    Picture::Ground ground{.width = camera.PixelWidth(),
                           .height = camera.PixelHeight(),
                           .worldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix()};
    // These two modes start from a plain colour, and a skybox is drawn as just that. On the screen
    // its alpha is forced to 1, while a texture keeps the alpha of the background colour. Other
    // modes draw over what the target already holds.
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        ground.color = camera.TargetTexture() ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1);
    } else {
        ground.underlay = Graphics::Contents(camera.TargetTexture());
    }
    return ground;
}

/// Where a camera's image goes, as of the start of its render. Callbacks may retarget the camera after that,
/// or destroy the texture; the image is then dropped, and does not go to the screen.
class Output {
public:
    // A null `texture_` could mean the screen or a texture destroyed since, so `toScreen_` records
    // which it was at the start.
    explicit Output(Ref<RenderTexture> texture)
        : texture_(texture), toScreen_(!texture),
          descriptor_(texture ? texture->Descriptor()
                              : RenderTextureDescriptor{Screen::Width(), Screen::Height(), 24}) {}

    void Show(std::shared_ptr<Picture> picture) const {
        if (Exists()) {
            Graphics::SetContents(texture_, std::move(picture));
        }
    }

    // The source is filled from the target itself, which is how filters chain: each finds there
    // what the one before it showed. If the filter throws, `Show` is not reached and the previous
    // image stays.
    void Apply(ImageFilter& filter) const {
        const PooledTexture source(descriptor_);
        const PooledTexture destination(descriptor_);
        source->SetContents(Exists() ? Graphics::Contents(texture_) : nullptr);
        filter.OnRenderImage(source.Get(), destination.Get());
        Show(destination->Contents());
    }

private:
    bool Exists() const { return toScreen_ || texture_; }

    Ref<RenderTexture> texture_;
    bool toScreen_;
    RenderTextureDescriptor descriptor_;
};

void DrawScreenQuads() {
    const Vector2 size = ToVector2({Screen::Width(), Screen::Height()});
    // Maps pixels to clip space: at a width of 1920, x = 0 goes to -1, 960 to 0 and 1920 to 1. The
    // zero scale flattens z.
    const Matrix4x4 pixelsToClip = Matrix4x4::Trs({-1, -1, 0}, {}, {2 / size.x, 2 / size.y, 0});
    std::shared_ptr<Picture> picture = Picture::Begin(
        {Screen::Width(), Screen::Height(), Color::Black(), Graphics::Contents(nullptr), pixelsToClip});
    QuadList quads(*picture, Matrix4x4::Zero());
    Guarded([&] { Rendering::OnCollectScreenQuads().Emit(quads); });
    Graphics::SetContents(nullptr, std::move(picture));
}

} // namespace

Signal<Camera&, QuadList&>& Rendering::OnCollectCameraQuads() {
    return Immortal<Signal<Camera&, QuadList&>>();
}

Signal<QuadList&>& Rendering::OnCollectScreenQuads() {
    return Immortal<Signal<QuadList&>>();
}

void Rendering::RenderFrame() {
    // By depth, those of one depth in their order, and one whose depth is not a number last; sorted in place,
    // since a steady frame allocates nothing.
    struct Entry {
        float depth;
        std::size_t order;
        Ref<Camera> camera;
    };
    static std::vector<Entry> cameras;
    cameras.clear();
    for (const Ref<Camera> camera : Camera::Running()) {
        cameras.push_back({camera->depth, cameras.size(), camera});
    }
    // The sort is not stable, so `order` settles ties. A NaN compares false with everything, which
    // would break the ordering that a sort requires; hence its own case. Depths 1, NaN, 0 come out
    // as 0, 1, NaN.
    std::ranges::sort(cameras, [](const Entry& a, const Entry& b) {
        const bool aLast = std::isnan(a.depth);
        const bool bLast = std::isnan(b.depth);
        if (aLast != bLast) {
            return bLast;
        }
        return !aLast && a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });

    Graphics::SetContents(nullptr, nullptr);
    for (const Entry& entry : cameras) {
        // A camera that rendered earlier in this frame may have disabled or destroyed this one
        // through its callbacks.
        if (const Ref<Camera> camera = entry.camera; camera && camera->IsActiveAndEnabled()) {
            Guarded([camera] { camera->Render(); });
        }
    }
    DrawScreenQuads();
}

void Rendering::RenderCamera(Camera& camera) {
    // Taken before any callback, so that the object can still be notified at the end without going
    // through the camera.
    const Ref<SceneObject> object = camera.OwnerRef();
    NotifyEnabled<CameraListener>(object, [](CameraListener& listener) { listener.OnPreRender(); });
    if (!camera.IsAlive()) {
        return;
    }

    // Read after `OnPreRender`, which may change the target, and kept from here on for the whole
    // render.
    const RenderTarget target = camera.Target();
    const Output output(target.color);
    std::shared_ptr<Picture> picture = Picture::Begin(GroundFor(camera));
    QuadList quads(*picture, camera.WorldToCameraMatrix());
    DrawRenderers(camera, target, quads);
    if (!camera.IsAlive()) {
        return;
    }
    Guarded([&] { OnCollectCameraQuads().Emit(camera, quads); });
    // Must come before the filters, since they read the picture back from the target.
    output.Show(std::move(picture));

    NotifyEnabled<CameraListener>(object, [](CameraListener& listener) { listener.OnPostRender(); });
    NotifyEnabled<ImageFilter>(object, [&](ImageFilter& filter) { output.Apply(filter); });
}

} // namespace Engine
