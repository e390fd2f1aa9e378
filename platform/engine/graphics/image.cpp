#include "engine/graphics/image.h"

#include "base/errors.h"
#include "base/format.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

constexpr int kRgb = 3;
constexpr int kRgba = 4;
static_assert(sizeof(Color32) == kRgba);

bool IsValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= Image::kMaxSize && height <= Image::kMaxSize;
}

/// The decoder knows further formats, some of which it takes almost any bytes for.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.starts_with("\xFF\xD8\xFF");
}

/// The old coordinate under the centre of a new pixel.
int Nearest(int coordinate, int newSize, int oldSize) {
    return (2 * coordinate + 1) * oldSize / (2 * newSize);
}

} // namespace

void Image::CheckSize(int width, int height) {
    if (!IsValidSize(width, height)) {
        throw ArgumentError(Format("{0} x {1} is no size for a texture", width, height));
    }
}

Image::Image(int width, int height, Color32 fill) : width_(width), height_(height) {
    CheckSize(width, height);
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Image::Size> Image::DeclaredSize(std::string_view bytes) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &width, &height, &channels) ||
        !IsValidSize(width, height)) {
        return std::nullopt;
    }
    return Size{width, height};
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const std::optional<Size> declared = DeclaredSize(bytes);
    if (!declared) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = declared->width;
    int height = declared->height;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, &channels, kRgba), stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }

    Image image(width, height);
    const std::size_t rowBytes = sizeof(Color32) * width;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&image.At(0, height - 1 - row), decoded.get() + rowBytes * row, rowBytes);
    }
    return image;
}

std::string Image::EncodePng(PixelChannels channels) const {
    const int count = channels == PixelChannels::Rgba ? kRgba : kRgb;
    std::vector<std::uint8_t> topDown(pixels_.size() * count);
    std::uint8_t* out = topDown.data();
    for (int y = height_ - 1; y >= 0; --y) {
        for (const Color32& pixel : Pixels().subspan(IndexOf(0, y), width_)) {
            *out++ = pixel.r;
            *out++ = pixel.g;
            *out++ = pixel.b;
            if (channels == PixelChannels::Rgba) {
                *out++ = pixel.a;
            }
        }
    }

    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, count, topDown.data(), width_ * count)) {
        throw InvalidOperation(Format("no memory to encode an image of {0} x {1}", width_, height_));
    }
    return png;
}

Image Image::Resized(int width, int height) const {
    if (width == width_ && height == height_) {
        return *this;
    }
    Image resized(width, height);
    Color32* out = resized.pixels_.data();
    for (int y = 0; y < height; ++y) {
        const Color32* row = &pixels_[IndexOf(0, Nearest(y, height, height_))];
        for (int x = 0; x < width; ++x) {
            *out++ = row[Nearest(x, width, width_)];
        }
    }
    return resized;
}

void Image::MakeOpaque() {
    for (Color32& pixel : pixels_) {
        pixel.a = 255;
    }
}

std::size_t Image::IndexOf(int x, int y) const {
    return CheckIndex(y, height_) * width_ + CheckIndex(x, width_);
}

} // namespace Engine
