/*
 * Parses a content file's text and turns a parse failure into a ContentError that starts with the
 * file's name.
 */
#include "engine/scene/content/content_document.h"

#include "base/json.h"
#include "engine/scene/content/content_error.h"

namespace Engine {

ContentDocument::ContentDocument(std::string file, std::string_view text, AssetResolver& assets)
    : file_(std::move(file)), assets_(assets) {
    try {
        json_ = std::make_unique<const Json>(ParseJson(text));
    } catch (const FormatError& error) {
        throw ContentError(file_ + ": " + error.Message());
    }
}

// Defined here because destroying json_ needs the complete Json type.
ContentDocument::~ContentDocument() = default;

} // namespace Engine
