#pragma once

#include <set>

namespace Engine {
class TextGraphic;
}

namespace Quarlow::UI {

/// Re-breaks a text at some of its shown characters, given as indices into its present layout, so that no tag
/// is split. One that is a line feed is removed; any other gets a line feed before it.
void ToggleLineFeeds(Engine::TextGraphic& text, const std::set<int>& characters);

} // namespace Quarlow::UI
