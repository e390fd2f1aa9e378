#pragma once

#include "engine/graphics/texture.h"

namespace Engine {

/// Only stored: pixels are always read back with eight bits a channel.
enum class RenderTextureFormat {
    ARGB32,
    ARGBHalf,
    RHalf,
    R8,
    Depth,
    Default = ARGB32,
    DefaultHdr = ARGBHalf
};

constexpr auto EnumNames(RenderTextureFormat) {
    using enum RenderTextureFormat;
    return Enumerators<ARGB32, ARGBHalf, RHalf, R8, Depth>();
}

/// The colour space in which shaders read and write a render texture.
enum class RenderTextureReadWrite { Default, Linear, Srgb };

constexpr auto EnumNames(RenderTextureReadWrite) {
    using enum RenderTextureReadWrite;
    return Enumerators<Default, Linear, Srgb>();
}

struct RenderTextureDescriptor {
    static Description<RenderTextureDescriptor> Describe();

    int width = 256;
    int height = 256;
    int depthBits = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;

    bool operator==(const RenderTextureDescriptor&) const = default;
};

/// A texture that cameras and blits draw into. It remembers what was drawn, and has pixels only once they
/// are read.
class RenderTexture final : public Texture {
public:
    static Description<RenderTexture> Describe();

    RenderTexture() : RenderTexture(RenderTextureDescriptor()) {}
    /// Raises `ArgumentError` for a size outside 1 to `Image::kMaxSize`.
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    const RenderTextureDescriptor& Descriptor() const { return descriptor_; }
    int Width() const override { return descriptor_.width; }
    int Height() const override { return descriptor_.height; }

    /// Frees what it holds. It stays usable, and reads as transparent until it is drawn into.
    void DiscardContents() { contents_.reset(); }
    /// The picture is stretched over the texture.
    void SetContents(std::shared_ptr<Picture> picture) { contents_ = std::move(picture); }

    /// At least its pixels, which it has as soon as it is drawn into and read.
    std::size_t HeldBytes() const override;

private:
    void CheckSize();

    RenderTextureDescriptor descriptor_;
};

/// Where a draw goes.
struct RenderTarget {
    /// Null is the screen.
    Ref<RenderTexture> color;
    /// The texture whose depth and stencil buffer is used.
    Ref<RenderTexture> depth;
};

} // namespace Engine
