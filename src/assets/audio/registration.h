#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

/// Also makes the engine look for sound files in the content packages.
void RegisterAudioTypes();
void BindAudio(Scripting::Registry& registry);

} // namespace Quarlow
