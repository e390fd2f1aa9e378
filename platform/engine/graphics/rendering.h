#pragma once

#include "base/signal.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/quad.h"

/// A component takes render callbacks by also deriving from these interfaces, and gets them while it is
/// enabled. A camera calls them in the order in which they stand here.
namespace Engine {

/// For the components on a camera's object.
class CameraListener {
public:
    /// May still change the camera, and its target.
    virtual void OnPreRender() {}
    /// After the renderers' callbacks, and before the image filters.
    virtual void OnPostRender() {}

protected:
    ~CameraListener() = default;
};

/// For the components on a renderer's object.
class RendererListener {
public:
    /// The camera has the renderer in view and in its culling mask, and is about to draw it.
    virtual void OnWillRenderObject(Camera& camera) = 0;

protected:
    ~RendererListener() = default;
};

/// For the components on a camera's object. Each gets what the one before it made, and the camera's target
/// gets the last image.
class ImageFilter {
public:
    /// Must draw into `destination`. Both textures are of the target's size, and lent for the call.
    virtual void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) = 0;

protected:
    ~ImageFilter() = default;
};

/// The camera loop. Main thread only.
class Rendering {
public:
    /// Asks for further quads, in world space, each time a camera renders. A listener checks the culling mask
    /// itself, and begins its own groups.
    static Signal<Camera&, QuadList&>& OnCollectCameraQuads();
    /// Asks once a frame, after all cameras, for the quads that lie over the screen, in its pixels; their z
    /// is ignored.
    static Signal<QuadList&>& OnCollectScreenQuads();

    /// Clears the screen to black, and renders the running cameras and then the screen's quads.
    static void RenderFrame();

private:
    friend class Camera;
    static void RenderCamera(Camera& camera);
};

} // namespace Engine
