#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

/// Also makes the engine look for movies in the content packages.
void RegisterVideoTypes();
void BindVideo(Scripting::Registry& registry);

} // namespace Quarlow
