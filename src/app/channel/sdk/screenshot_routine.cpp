/*
 * Captures the screen in a routine that runs on a RoutineStub, whose object "RoutineStubTemp" is
 * made when missing and used again otherwise.
 */
#include "app/channel/sdk/screenshot_routine.h"

#include "app/channel/named_component.h"
#include "base/files.h"
#include "core/config.h"
#include "core/log/log.h"
#include "engine/graphics/screen_capture.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/application.h"

namespace Quarlow {
namespace {

Routine Capture() {
    // The picture is complete only once the frame is drawn. CaptureScreenshotForSdk therefore
    // returns before the file is written.
    co_await EndOfFrame{};
    Config::MakeOwnFile("Screenshot", Log::WarnMadeAnew("Screenshot"));
    WriteFileAtomically(Engine::Application::PersistentDataPath(), "Screenshot",
                        Engine::ScreenCapture::CaptureToTexture()->EncodePng());
}

} // namespace

Description<RoutineStub> RoutineStub::Describe() {
    return Engine::Declare<RoutineStub, Component>("Quarlow.RoutineStub");
}

void CaptureScreenshotForSdk() {
    FindOrCreateNamed<RoutineStub>("RoutineStubTemp").StartRoutine(Capture());
}

} // namespace Quarlow
