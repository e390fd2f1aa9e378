#pragma once

#include "base/enum_names.h"
#include "base/math/color.h"
#include "engine/scene/object_table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PixelChannels { Rgb, Rgba };

constexpr auto EnumNames(PixelChannels) {
    return Enumerators<PixelChannels::Rgb, PixelChannels::Rgba>();
}

/// A grid of pixels with straight alpha. Row 0 is the bottom one.
class Image {
public:
    /// The greatest width and height.
    static constexpr int kMaxSize = 16384;

    /// Raises `ArgumentError` for a size outside 1 to `kMaxSize`.
    static void CheckSize(int width, int height);

    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    struct Size {
        int width;
        int height;
    };

    /// From the bytes of a PNG or JPEG file; absent for anything else, and for a PNG file whose data holds
    /// far more than the rows that its header declares or a JPEG file of more scans, which each go over the
    /// whole image, than its frame may have (100 for a progressive one, 4 for a sequential one), so that the
    /// declared size bounds what decoding costs.
    static std::optional<Image> Decode(std::string_view bytes);
    /// What the header of a PNG or JPEG file declares, read without decoding the pixels, so that an image can
    /// be refused before it takes its memory; absent for other bytes and a size outside 1 to `kMaxSize`.
    /// `Decode` holds two copies of the pixels at once, 8 bytes a pixel.
    static std::optional<Size> DeclaredSize(std::string_view bytes);
    std::string EncodePng(PixelChannels channels = PixelChannels::Rgba) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Row after row.
    std::span<Color32> Pixels() { return pixels_; }
    std::span<const Color32> Pixels() const { return pixels_; }
    /// Raises `IndexOutOfRange`.
    Color32& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

    /// Each new pixel is the nearest old one.
    Image Resized(int width, int height) const;
    void MakeOpaque();

private:
    std::size_t IndexOf(int x, int y) const;

    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

} // namespace Engine
