/*
 * Takes a picture of what a camera sees, by rendering it into a borrowed texture and encoding that
 * as PNG.
 */
#include "scene/cameras/screen_to_file.h"

#include "base/scope_exit.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture_pool.h"

namespace Quarlow {

std::string ScreenToFile::Capture(Ref<Engine::Camera> camera, int width, int height) {
    // Declared before `restore`, so it is destroyed after it: the camera has its old targets back
    // before the pool gets this texture.
    const Engine::PooledTexture texture({width, height});
    // The camera may be all that keeps its targets alive.
    const AssetRef<Engine::RenderTexture> color = camera->Target().color;
    const AssetRef<Engine::RenderTexture> depth = camera->Target().depth;
    const ScopeExit restore([&] {
        // Checked again, as the camera may have gone by the time this runs.
        if (camera) {
            camera->SetTarget({color, depth});
        }
    });
    camera->SetTargetTexture(texture.Get());
    camera->Render();
    return texture->EncodePng();
}

} // namespace Quarlow
