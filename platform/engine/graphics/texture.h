#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/sampling.h"
#include "engine/scene/asset.h"

namespace Engine {

class Picture;

/// Something that a quad or a material can show.
class Texture : public Asset {
public:
    static Description<Texture> Describe();

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// A copy of what it shows. This is what makes the draws into a render texture happen.
    Image ReadPixels() const;
    virtual std::string EncodePng() const { return ReadPixels().EncodePng(); }

    /// What it shows now, unaffected by later changes. Null is transparent.
    const std::shared_ptr<Picture>& Contents() const { return contents_; }

    /// Its picture's, which it may share.
    std::size_t HeldBytes() const override;

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;
    int anisoLevel = 1;

protected:
    std::shared_ptr<Picture> contents_;
};

/// A texture whose pixels are in memory, from the lower left. Changes show at once.
class Texture2D final : public Texture {
public:
    static Description<Texture2D> Describe();

    /// White. Raises `ArgumentError` for a size outside 1 to `Image::kMaxSize`.
    explicit Texture2D(int width = 1, int height = 1, PixelChannels channels = PixelChannels::Rgba);
    explicit Texture2D(Image image, PixelChannels channels = PixelChannels::Rgba);

    int Width() const override;
    int Height() const override;

    /// Coordinates outside the texture follow its wrap mode.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Takes size and pixels from the bytes of a PNG or JPEG file. Other bytes give false, and change
    /// nothing.
    bool LoadImage(std::string_view bytes);
    std::string EncodePng() const override;

private:
    void SetImage(Image image);

    PixelChannels channels_;
};

} // namespace Engine
