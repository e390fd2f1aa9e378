#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterToolTypes();
void BindTools(Scripting::Registry& registry);

/// The parts of `BindTools` that the sub-folders hold.
void BindFeedback(Scripting::Registry& registry);
void BindImageLoaders(Scripting::Registry& registry);

} // namespace Quarlow
