/*
 * Raises the target frame rate when its object wakes, on mobile platforms only; elsewhere the rate
 * is left alone.
 */
#include "app/root/fps60.h"

#include "engine/scene/declaration.h"
#include "engine/scene/system/application.h"

namespace Quarlow {

Description<FPS60> FPS60::Describe() {
    return Engine::Declare<FPS60, Component>("Quarlow.FPS60");
}

void FPS60::OnWake() {
    if (Engine::Application::IsMobilePlatform()) {
        Engine::Application::SetTargetFrameRate(300);
    }
}

} // namespace Quarlow
