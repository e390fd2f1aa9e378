/*
 * Declares the whole bytes as the field "text", and strips a byte-order mark only when giving them
 * as text.
 */
#include "engine/scene/content/text_asset.h"

#include "base/text.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<TextAsset> TextAsset::Describe() {
    return Declare<TextAsset, Asset>("Engine.TextAsset").Field("text", &TextAsset::bytes_);
}

std::string TextAsset::Text() const {
    return std::string(WithoutByteOrderMark(bytes_));
}

} // namespace Engine
