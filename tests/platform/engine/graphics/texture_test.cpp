/*
 * Builds PNG and JPEG files byte by byte, so that the size a header declares and the amount of
 * data behind it can be chosen apart, and checks which of them the decoder accepts. Further tests
 * read pixels outside a texture and follow render textures through a pool. The pool is reached
 * through static calls and counts what is out, so the order of Take and GiveBack within a test
 * decides the expected textures and counts. A texture taken without being kept in a variable still
 * counts as out.
 */
#include "engine/graphics/texture_pool.h"
#include "graphics_test.h"

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace Engine {
namespace {

using testing::ElementsAre;
using TextureTest = GraphicsTest;

// Appends the four bytes of the value, highest first, since the cast keeps only the low eight bits
// after each shift: 258 becomes 00 00 01 02.
void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(value >> shift);
    }
}

/// `size` zero bytes, deflated.
std::string Zeros(std::size_t size) {
    // The zeroed stream leaves the allocator fields null, which makes zlib use its own allocators.
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, Z_BEST_COMPRESSION), Z_OK);
    // One MiB is fed again and again, so a stream of 64 MiB never needs its whole input in memory.
    const std::string block(std::size_t{1} << 20, '\0');
    std::string out;
    char buffer[1 << 16];
    // The end is tested at the bottom, not here, because a size of zero must still make one pass
    // with Z_FINISH to give a complete stream.
    for (std::size_t left = size;;) {
        const std::size_t taken = std::min(left, block.size());
        left -= taken;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data())); // NOLINT
        stream.avail_in = static_cast<uInt>(taken);
        // A full output buffer means that deflate may have more to give, so it is called again
        // until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            // Only the last block may carry Z_FINISH, because it ends the stream and no input can
            // follow it.
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
        if (left == 0) {
            break;
        }
    }
    deflateEnd(&stream);
    return out;
}

/// A grey PNG of one bit a pixel whose pixel data is `dataBytes` zero bytes, filters and all.
std::string GreyPng(std::uint32_t width, std::uint32_t height, bool interlaced, std::size_t dataBytes) {
    std::string png = "\x89PNG\r\n\x1A\n";
    const auto chunk = [&png](std::string_view type, std::string_view data) {
        // The length counts the data alone, while the checksum below covers the type and the data
        // together, hence the joined body.
        AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
        const std::string body = std::string(type) + std::string(data);
        png += body;
        AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    };
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // The length is given because the literal holds zero bytes and would otherwise end at the
    // first of them. The fields are a bit depth of 1, grey, and the standard compression and
    // filter methods, then 0 or 1 for interlacing.
    header += std::string("\x01\x00\x00\x00", 4) + static_cast<char>(interlaced);
    chunk("IHDR", header);
    chunk("IDAT", Zeros(dataBytes));
    chunk("IEND", "");
    return png;
}

/// A grey JPEG whose every block is flat, in `scans` scans that each cover the whole image.
std::string FlatJpeg(int width, int height, bool progressive, int scans) {
    std::string jpeg = "\xFF\xD8";
    // The length field of a JPEG segment counts its own two bytes but not the marker, so the 65
    // bytes of the quantization table are written as 67.
    const auto segment = [&jpeg](char marker, std::string_view data) {
        jpeg += '\xFF';
        jpeg += marker;
        jpeg += static_cast<char>((data.size() + 2) >> 8);
        jpeg += static_cast<char>(data.size() + 2);
        jpeg += data;
    };
    // A char plus a std::string prepends the zero byte, which selects table 0 with 8-bit entries.
    // The 64 entries of 1 follow.
    segment('\xDB', '\0' + std::string(64, '\1'));
    // The height comes before the width, each in two bytes, high byte first. The last four bytes
    // declare one component with number 1, no subsampling and quantization table 0.
    segment(progressive ? '\xC2' : '\xC0', std::string("\x08", 1) + static_cast<char>(height >> 8) +
                                               static_cast<char>(height) + static_cast<char>(width >> 8) +
                                               static_cast<char>(width) + std::string("\x01\x01\x11\x00", 4));
    // For the differences of the first coefficients and for the rest, one code of one bit: nothing.
    const std::string oneCode = std::string("\x01") + std::string(16, '\0');
    // The first byte picks the kind of table, 0 for the first coefficients and 1 in the high half
    // for the rest. Of the 17 bytes after it, 16 count the codes of each length and the last is
    // the one symbol, 0.
    segment('\xC4', '\x00' + oneCode);
    segment('\xC4', '\x10' + oneCode);
    // A progressive one has the first coefficients, then the rest again and again.
    segment('\xDA', std::string("\x01\x01\x00\x00", 4) +
                        (progressive ? std::string(2, '\0') : std::string("\x3F\x00", 2)));
    // Each further scan covers coefficients 1 to 63 and consists of its header alone, with no
    // coded data before the next marker.
    for (int scan = 1; scan < scans; ++scan) {
        segment('\xDA', std::string("\x01\x01\x00\x01\x3F\x00", 6));
    }
    return jpeg + "\xFF\xD9";
}

TEST_F(TextureTest, DecodesJpegAndRefusesBrokenBytes) {
    // White above black.
    std::vector<std::uint8_t> gray(16 * 8, 0);
    std::fill_n(gray.begin(), 8 * 8, 255);
    std::string jpeg;
    // The writer hands over the file in pieces, so each call has to append. Without captures the
    // lambda converts to the plain function pointer that stb takes, and the string travels through
    // the first argument.
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<char*>(bytes), size);
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(append, &jpeg, 8, 16, 1, gray.data(), 100));

    const AssetRef<Texture2D> texture = MakeAsset<Texture2D>();
    ASSERT_TRUE(texture->LoadImage(jpeg));
    // Row 0 of a texture is the bottom one, so the black half of the file, stored last, is read
    // here. The tolerance allows for lossy compression.
    EXPECT_NEAR(texture->GetPixel(0, 0).r, 0, 0.02);
    EXPECT_NEAR(texture->GetPixel(7, 15).r, 1, 0.02);

    const std::string png = MakeTexture({"RG"})->EncodePng();
    std::string huge = png;
    // The width fills bytes 16 to 19, after the signature, the chunk length and the type. A 1 here
    // adds 65,536 to it.
    huge[17] = 1; // The second byte of the width.
    // The first 45 bytes hold the signature and the whole header chunk, 33 bytes together, so that
    // cut falls after a valid header.
    for (const std::string& broken : {std::string(), std::string("<html>"), png.substr(0, 45), huge}) {
        EXPECT_FALSE(texture->LoadImage(broken));
        // A failed load leaves the earlier image of 16 rows in place.
        EXPECT_EQ(texture->Height(), 16);
    }
}

TEST_F(TextureTest, AnImageWhoseDataHoldsFarMoreThanItsHeaderDeclaresIsRefusedUndecoded) {
    // Bytes past the rows, as some writers leave, decode, up to a bound that the header's size sets.
    constexpr std::size_t kMuchMore = std::size_t{64} << 20;
    // The exact sizes are one filter byte a row plus the packed pixels: 2 bytes for a single
    // pixel, 513 a row for 4,096 pixels. Interlaced, 5 by 3 pixels make seven rows over all
    // passes, of 2 bytes each, hence 14. For JPEG the number of scans is bounded instead: 100
    // progressive scans pass and 101 do not.
    const struct {
        std::string bytes;
        bool decodes;
    } cases[] = {
        {GreyPng(1, 1, false, 2), true},
        {GreyPng(1, 1, false, 2 + 1000), true},
        {GreyPng(1, 1, false, std::size_t{1} << 20), true},
        {GreyPng(1, 1, false, kMuchMore), false},
        {GreyPng(5, 3, true, 14), true},
        {GreyPng(5, 3, true, kMuchMore), false},
        {GreyPng(4096, 4096, false, 4096 * (1 + 512)), true},
        {FlatJpeg(64, 64, false, 1), true},
        {FlatJpeg(64, 64, false, 5), false},
        {FlatJpeg(64, 64, true, 10), true},
        {FlatJpeg(64, 64, true, 100), true},
        {FlatJpeg(64, 64, true, 101), false},
    };
    for (const auto& [bytes, decodes] : cases) {
        const std::optional<Image> image = Image::Decode(bytes);
        EXPECT_EQ(image.has_value(), decodes) << bytes.size();
    }
}

TEST_F(TextureTest, PixelsOutsideFollowTheWrapMode) {
    const AssetRef<Texture2D> texture = MakeTexture({"RGB"});
    // Repeating is the default: column -1 wraps to 2 and column 4 to 1 in a row of three, and with
    // a single row every y leads to row 0.
    EXPECT_EQ(texture->GetPixel(-1, 7), Color::Blue());
    EXPECT_EQ(texture->GetPixel(4, INT_MIN), Color::Green());
    texture->wrapMode = WrapMode::Clamp;
    EXPECT_EQ(texture->GetPixel(-1, 7), Color::Red());
    EXPECT_EQ(texture->GetPixel(INT_MAX, 0), Color::Blue());
}

TEST_F(TextureTest, ThePoolReusesByDescriptorAndHandsOutCleanTextures) {
    const Ref<RenderTexture> first = TexturePool::Take({2, 1});
    first->SetName("Used");
    first->filterMode = FilterMode::Point;
    MakeCamera(first).Render();
    // This second texture is not given back, so it stays in the count checked at the end, as does
    // the one of the other descriptor below.
    EXPECT_NE(TexturePool::Take({2, 1}), first);
    TexturePool::GiveBack(first);
    EXPECT_NE(TexturePool::Take({2, 1, 24}), first);

    EXPECT_EQ(TexturePool::Take({2, 1}), first);
    EXPECT_EQ(first->Name(), "");
    EXPECT_EQ(first->filterMode, FilterMode::Bilinear);
    EXPECT_THAT(Letters(first->ReadPixels()), ElementsAre("  "));
    EXPECT_EQ(TexturePool::OutCount(), 3);
}

TEST_F(TextureTest, ThePoolHandsOutTheFirstWaitingTextureOfEachDescriptor) {
    const std::vector<Ref<RenderTexture>> small{TexturePool::Take({2, 2}), TexturePool::Take({2, 2}),
                                                TexturePool::Take({2, 2})};
    const Ref<RenderTexture> large = TexturePool::Take({4, 4});
    // The textures go back in another order than they were made, yet the takes below return them
    // in the order of their making.
    for (const Ref<RenderTexture> texture : {small[2], small[0], large, small[1]}) {
        TexturePool::GiveBack(texture);
    }
    EXPECT_EQ(TexturePool::Take({2, 2}), small[0]);
    EXPECT_EQ(TexturePool::Take({4, 4}), large);
    EXPECT_EQ(TexturePool::Take({2, 2}), small[1]);
    EXPECT_EQ(TexturePool::Take({2, 2}), small[2]);
    EXPECT_EQ(TexturePool::OutCount(), 4);

    // One destroyed while it waits is passed over, and one given back twice is out only once.
    TexturePool::GiveBack(small[0]);
    TexturePool::GiveBack(small[1]);
    DestroyImmediate(small[0]);
    EXPECT_EQ(TexturePool::Take({2, 2}), small[1]);
    // One small texture is destroyed and the other two are out, so the pool has to make a new one.
    const Ref<RenderTexture> fresh = TexturePool::Take({2, 2});
    EXPECT_TRUE(fresh && fresh != small[2]);
    TexturePool::GiveBack(large);
    TexturePool::GiveBack(large);
    EXPECT_TRUE(engineLog.TakeError("is not out"));
    // The refused second return does not lower the count: small[1], small[2] and fresh are still
    // out.
    EXPECT_EQ(TexturePool::OutCount(), 3);
}

TEST_F(TextureTest, ThePoolReportsMisuseAndDropsIdleTextures) {
    EXPECT_THROW(TexturePool::Take({0, 8}), ArgumentError);
    EXPECT_THROW(TexturePool::Take({8, 1 << 20}), ArgumentError);

    const Ref<RenderTexture> held = TexturePool::Take({8, 8});
    const Ref<RenderTexture> idle = TexturePool::Take({8, 8});
    TexturePool::GiveBack(idle);
    TexturePool::GiveBack(idle);
    EXPECT_TRUE(engineLog.TakeError("is not out"));
    const Ref<RenderTexture> destroyed = TexturePool::Take({4, 4});
    DestroyImmediate(destroyed);
    // Giving back a destroyed texture takes it off the count, which is why only the held one is
    // out below.
    TexturePool::GiveBack(destroyed);

    // After this many frames of waiting the pool destroys the idle texture, and the reference to
    // it turns false. The held one is out and does not age.
    Step(TexturePool::kIdleFrames);
    EXPECT_TRUE(held && TexturePool::OutCount() == 1);
    EXPECT_FALSE(idle);
    EXPECT_EQ(TexturePool::Size(), 1);
}

} // namespace
} // namespace Engine
