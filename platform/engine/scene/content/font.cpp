/*
 * Declares the two measures of a font as saved fields under their names in content.
 */
#include "engine/scene/content/font.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<Font> Font::Describe() {
    return Declare<Font, Asset>("Engine.Font")
        .Field("lineHeight", &Font::lineHeight)
        .Field("columnWidth", &Font::columnWidth);
}

} // namespace Engine
