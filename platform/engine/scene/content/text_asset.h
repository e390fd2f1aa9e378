#pragma once

#include "engine/scene/asset.h"

namespace Engine {

/// The bytes of a file.
class TextAsset : public Asset {
public:
    static Description<TextAsset> Describe();

    TextAsset() = default;
    explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }
    /// The bytes without a byte-order mark.
    std::string Text() const;

private:
    std::string bytes_;
};

} // namespace Engine
