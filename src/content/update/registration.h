#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow::FileSystem::Update {

void BindUpdates(Scripting::Registry& registry);
/// Ends the download thread and releases the update states, where the application has not done so.
void ShutDownUpdates();

} // namespace Quarlow::FileSystem::Update
