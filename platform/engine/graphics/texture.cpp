/*
 * Keeps a texture's pixels in a shared Picture, and loads, saves and edits them. Sharing is
 * copy-on-write: handing out the contents copies a pointer, and SetPixel makes a picture of its
 * own first when there is another holder. The constructors and LoadImage go through SetImage,
 * which replaces the picture rather than writing into it, so earlier holders keep the old pixels.
 */
#include "engine/graphics/texture.h"

#include "engine/graphics/picture.h"
#include "engine/scene/declaration.h"

#include <algorithm>

namespace Engine {
namespace {

/// The saved form of a texture's pixels: another texture, or rows of colours from the top down.
struct SavedImage {
    std::shared_ptr<Picture> picture;
};

// The first row sets the width, and a row of another length is reported before it is copied. Saved
// rows run downwards but image rows upwards, so of three rows, row 0 lands at y 2.
Image ReadRows(const FieldReader& reader) {
    std::vector<std::vector<Color>> rows;
    FieldCodec<decltype(rows)>::Read(reader, rows);
    const int height = static_cast<int>(rows.size());
    Image image(rows.empty() ? 0 : static_cast<int>(rows[0].size()), height);
    for (int row = 0; row < height; ++row) {
        if (rows[row].size() != rows[0].size()) {
            reader.FailExpecting("rows of one length");
        }
        // Writes a whole row through the address of its first pixel, which relies on a row being
        // contiguous in memory.
        std::ranges::transform(rows[row], &image.At(0, height - 1 - row), ToColor32);
    }
    return image;
}

} // namespace

template <>
struct FieldCodec<SavedImage> : PlainCodec<SavedImage> {
    static void Read(const FieldReader& reader, SavedImage& image) {
        if (reader.IsList()) {
            image.picture = std::make_shared<Picture>(ReadRows(reader));
        } else if (const Ref<Texture2D> other = reader.Reference(TypeOf<Texture2D>()).As<Texture2D>()) {
            // Shares the other texture's picture without copying it; a later SetPixel on either
            // one separates them.
            image.picture = other->Contents();
        }
    }
};

Description<Texture> Texture::Describe() {
    return Declare<Texture, Asset>("Engine.Texture")
        .Field("filterMode", &Texture::filterMode)
        .Field("wrapMode", &Texture::wrapMode)
        .Field("anisoLevel", &Texture::anisoLevel);
}

std::size_t Texture::HeldBytes() const {
    return contents_ ? contents_->HeldBytes() : 0;
}

Image Texture::ReadPixels() const {
    // The size goes along because null contents have none of their own.
    return Picture::Read(contents_, Width(), Height());
}

Description<Texture2D> Texture2D::Describe() {
    return Declare<Texture2D, Texture>("Engine.Texture2D")
        .Field("channels", &Texture2D::channels_)
        .Field(
            "image", [](Texture2D& self) { return SavedImage{self.contents_}; },
            [](Texture2D& self, SavedImage image) { self.contents_ = std::move(image.picture); });
}

Texture2D::Texture2D(int width, int height, PixelChannels channels)
    : Texture2D(Image(width, height, {255, 255, 255, 255}), channels) {}

Texture2D::Texture2D(Image image, PixelChannels channels) : channels_(channels) {
    // Reads channels_, which must therefore be set by now.
    SetImage(std::move(image));
}

int Texture2D::Width() const {
    return contents_->Pixels().Width();
}

int Texture2D::Height() const {
    return contents_->Pixels().Height();
}

Color Texture2D::GetPixel(int x, int y) const {
    return ToColor(contents_->Pixels().At(Wrap(x, Width(), wrapMode), Wrap(y, Height(), wrapMode)));
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // Other holders must go on seeing the old pixels. Once the copy is made this texture is the
    // sole holder, so a run of calls copies once, unless the picture is handed out in between.
    if (contents_.use_count() > 1) {
        contents_ = std::make_shared<Picture>(contents_->Pixels());
    }
    contents_->Pixels().At(Wrap(x, Width(), wrapMode), Wrap(y, Height(), wrapMode)) =
        ToColor32(channels_ == PixelChannels::Rgb ? color.WithAlpha(1) : color);
}

bool Texture2D::LoadImage(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    if (image) {
        // Must come before SetImage, which would make the decoded image opaque if the channels
        // were still Rgb.
        channels_ = PixelChannels::Rgba;
        SetImage(std::move(*image));
    }
    return image.has_value();
}

std::string Texture2D::EncodePng() const {
    return contents_->Pixels().EncodePng(channels_);
}

void Texture2D::SetImage(Image image) {
    if (channels_ == PixelChannels::Rgb) {
        image.MakeOpaque();
    }
    contents_ = std::make_shared<Picture>(std::move(image));
}

} // namespace Engine
