#include "engine/graphics/image.h"

#include "base/errors.h"
#include "base/format.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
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

/// The most scans of a progressive JPEG file, which holds some 10. Each scan goes over the whole image,
/// however few its bytes. A sequential one codes each of its at most 4 components in one scan.
constexpr int kMostProgressiveScans = 100;
constexpr int kMostSequentialScans = 4;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

/// The bytes of a PNG file's rows, with their filter bytes, as its header declares them; 0 for an unknown
/// kind of pixel.
std::uint64_t PngDataBytes(std::string_view header) {
    constexpr std::size_t kHeaderBytes = 13;
    if (header.size() < kHeaderBytes) {
        return 0;
    }
    const std::uint64_t width = BigEndian(header, 0);
    const std::uint64_t height = BigEndian(header, 4);
    const auto depth = static_cast<unsigned char>(header[8]);
    constexpr std::array<int, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};
    const auto colour = static_cast<unsigned char>(header[9]);
    const int channels = colour < kChannels.size() ? kChannels[colour] : 0;
    const auto rowsBytes = [&](std::uint64_t columns, std::uint64_t rows) {
        return columns == 0 ? 0 : rows * ((columns * channels * depth + 7) / 8 + 1);
    };
    if (header[12] == 0) {
        return rowsBytes(width, height);
    }
    // The seven passes of an interlaced image, each its first column and row and its steps.
    constexpr std::array<std::array<std::uint64_t, 4>, 7> kPasses = {
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    std::uint64_t bytes = 0;
    for (const auto& [column, row, columnStep, rowStep] : kPasses) {
        if (width > column && height > row) {
            bytes += rowsBytes((width - column + columnStep - 1) / columnStep,
                               (height - row + rowStep - 1) / rowStep);
        }
    }
    return bytes;
}

/// Calls `visit` with the type and the data of each whole chunk of a PNG file, until it returns false. The
/// decoder refuses a chunk cut short.
template <class Visit>
void ForEachPngChunk(std::string_view bytes, Visit visit) {
    constexpr std::size_t kSignatureBytes = 8;
    constexpr std::size_t kFrameBytes = 12;
    for (std::size_t at = kSignatureBytes; bytes.size() - at >= kFrameBytes;) {
        const std::uint32_t length = BigEndian(bytes, at);
        if (length > bytes.size() - at - kFrameBytes ||
            !visit(bytes.substr(at + 4, 4), bytes.substr(at + 8, length))) {
            return;
        }
        at += kFrameBytes + length;
    }
}

/// Whether the pixel data of a PNG file, which the decoder inflates into a buffer that grows without
/// bound, holds at most twice the rows that its header declares (1 MiB more for a small image), so that
/// the header's size bounds the memory and time of decoding. Data that cannot be inflated is refused too.
bool PngDataFitsHeader(std::string_view bytes) {
    constexpr std::uint64_t kSlack = std::uint64_t{1} << 20;
    // Deflate makes at most 258 bytes of 2 bits, so most files need not be inflated to know.
    constexpr std::uint64_t kMostInflation = 1032;
    std::uint64_t most = 0;
    std::uint64_t packed = 0;
    ForEachPngChunk(bytes, [&](std::string_view type, std::string_view data) {
        if (type == "IHDR" && most == 0) {
            const std::uint64_t declared = PngDataBytes(data);
            most = declared + std::max(declared, kSlack);
        } else if (type == "IDAT") {
            packed += data.size();
        }
        return type != "IEND";
    });
    if (packed * kMostInflation + kSlack <= most) {
        return true;
    }

    z_stream stream{};
    bool started = false;
    bool fits = true;
    std::array<Bytef, std::size_t{1} << 16> scratch{};
    ForEachPngChunk(bytes, [&](std::string_view type, std::string_view data) {
        if (type == "CgBI" && !started) {
            // Pixel data without the zlib header, as one phone maker writes it.
            fits = inflateInit2(&stream, -MAX_WBITS) == Z_OK;
            started = fits;
            return fits;
        }
        if (type != "IDAT") {
            return type != "IEND";
        }
        if (!started) {
            fits = inflateInit(&stream) == Z_OK;
            started = fits;
            if (!fits) {
                return false;
            }
        }
        // The decoder does not check the sum at the end of the data.
        inflateValidate(&stream, 0);
        stream.next_in = reinterpret_cast<const Bytef*>(data.data());
        stream.avail_in = static_cast<uInt>(data.size());
        int result = Z_OK;
        do {
            stream.next_out = scratch.data();
            stream.avail_out = scratch.size();
            result = inflate(&stream, Z_NO_FLUSH);
            if ((result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) ||
                stream.total_out > most) {
                fits = false;
                return false;
            }
        } while (stream.avail_out == 0 && result != Z_STREAM_END);
        return result != Z_STREAM_END;
    });
    if (started) {
        inflateEnd(&stream);
    }
    return fits;
}

/// Whether a JPEG file holds no more scans than its kind of frame may.
bool JpegScansFit(std::string_view bytes) {
    constexpr unsigned char kProgressiveFrame = 0xC2;
    constexpr unsigned char kStartOfScan = 0xDA;
    constexpr unsigned char kEndOfImage = 0xD9;
    int mostScans = kMostSequentialScans;
    int scans = 0;
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            ++at; // Within the data of a scan.
            continue;
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        // A stuffed byte of the data, fill, a restart and markers without a length stand alone.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == kEndOfImage) {
            break;
        }
        if (marker == kProgressiveFrame) {
            mostScans = kMostProgressiveScans;
        }
        if (marker == kStartOfScan && ++scans > mostScans) {
            return false;
        }
        if (at + 3 >= bytes.size()) {
            break;
        }
        at += 2 + (std::size_t{static_cast<unsigned char>(bytes[at + 2])} << 8 |
                   static_cast<unsigned char>(bytes[at + 3]));
    }
    return true;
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
    if (!declared || (bytes.starts_with("\x89PNG") ? !PngDataFitsHeader(bytes) : !JpegScansFit(bytes))) {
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
