#pragma once

#include "engine/scene/asset.h"

namespace Engine {

/// A typeface, as far as layout needs one; it has no glyphs. Lengths are fractions of the font size.
class Font : public Asset {
public:
    static Description<Font> Describe();

    /// From one baseline to the next.
    float lineHeight = 1;
    /// The advance of a character that is one column wide; a wide one takes two.
    float columnWidth = 0.5F;
};

} // namespace Engine
