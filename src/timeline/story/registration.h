/*
 * Declares the functions that make story scenes known to engine and scripts.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Quarlow {

void RegisterStorySceneTypes();
void BindStoryScenes(Scripting::Registry& registry);

} // namespace Quarlow
