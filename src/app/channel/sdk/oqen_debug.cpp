/*
 * Puts the SDK's prefix before each line for the engine log. The flag holds back ordinary lines
 * alone, so errors show even before it is set.
 */
#include "app/channel/sdk/oqen_debug.h"

#include "base/format.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow {

void OqenDebug::Log(std::string_view text) {
    if (isShowLog) {
        Engine::EngineLog::Log(Base::Format("[OqenSDK]:{0}", text));
    }
}

void OqenDebug::Error(std::string_view text) {
    Engine::EngineLog::Error(Base::Format("[OqenSDK]: {0}", text));
}

void OqenDebug::Exception(std::string_view reason) {
    Engine::EngineLog::Error(Base::Format("[OqenSDK]: exception {0}", reason));
}

} // namespace Quarlow
