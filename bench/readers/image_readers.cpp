/*
 * Builds a small PNG and a small JPEG in memory, byte by byte, and times the engine's image
 * decoder on them. Each builder runs before the timed loop, so only decoding is measured; after
 * the loop the benchmark reports the input's size beside the process's memory peak. Both inputs
 * scale with the benchmark's argument, and the list of ratios at the end names the benchmarks by
 * their registered names.
 */
#include "engine/graphics/image.h"
#include "growth.h"

#include <zlib.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Images whose few bytes once held far more work than their header declares: a PNG file's data that
// inflates past its rows, and a JPEG file's scans, which each go over the whole image.

namespace {

// Most significant byte first, as PNG wants its numbers: 1 becomes 00 00 00 01.
void AppendNumber(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(value >> shift);
    }
}

// The length counts the data alone, while the checksum covers the type and the data. So an empty
// IEND still carries a checksum, that of its four letters.
void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendNumber(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    AppendNumber(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                       static_cast<uInt>(typed.size()))));
}

// Linux gives ru_maxrss in kilobytes. It is the highest point of the whole process so far and
// never falls, so a benchmark that runs later reports at least the peak of those before it.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void CountBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["KB input"] = static_cast<double>(bytes) / 1'000;
    state.counters["MB resident at most"] = PeakResidentMegabytes();
}

// A PNG file that declares one pixel, whose data inflates to 1 MB a time.

const std::size_t kBaseInflated = Bench::Sized<std::size_t>(1 << 20, 1 << 18);

std::string InflatingPng(std::size_t inflated) {
    // Deflated a block at a time, so that the process's peak is the decoder's.
    z_stream stream{};
    // The zeroed stream makes zlib use its own allocator. Zeros at the best level pack about a
    // thousand to one, which keeps the file small.
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string block(std::size_t{1} << 20, '\0');
    std::string packed;
    std::string buffer(std::size_t{1} << 16, '\0');
    for (std::size_t left = inflated; left > 0;) {
        const std::size_t taken = std::min(left, block.size());
        // Lowered before the call to deflate, so that zero marks the last block and asks for
        // Z_FINISH. For 3 MB that is the third block; for 256 KB the first and only one.
        left -= taken;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
        stream.avail_in = static_cast<uInt>(taken);
        // A buffer filled to its end may leave output waiting inside zlib, so the same block goes
        // on until a call leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            packed.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    std::string header;
    AppendNumber(header, 1);
    AppendNumber(header, 1);
    // Eight bits of grey, not interlaced: the one row needs two bytes, its filter and its pixel,
    // and the rest of the data lies past it. The length is given because the zeros would end the
    // literal.
    header += std::string("\x08\x00\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

void DecodeInflatingPng(benchmark::State& state) {
    const std::string png = InflatingPng(kBaseInflated * state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Image::Decode(png));
    }
    CountBytes(state, png.size());
}
BENCHMARK(DecodeInflatingPng)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// A progressive JPEG file of 1024 x 1024 flat grey blocks, 10 bytes a scan.

const int kBaseScans = Bench::Sized(10, 5);
constexpr int kJpegSide = 1024;

std::string ScannedJpeg(int scans) {
    std::string jpeg = "\xFF\xD8";
    // The length is written high byte first and counts its own two bytes but not the marker: a
    // scan's 6 bytes of data give a length of 8 and take 10 in the file.
    const auto segment = [&jpeg](char marker, std::string_view data) {
        jpeg += '\xFF';
        jpeg += marker;
        jpeg += static_cast<char>((data.size() + 2) >> 8);
        jpeg += static_cast<char>(data.size() + 2);
        jpeg += data;
    };
    segment('\xDB', '\0' + std::string(64, '\1'));
    const std::string side{static_cast<char>(kJpegSide >> 8), static_cast<char>(kJpegSide & 0xFF)};
    segment('\xC2', std::string("\x08", 1) + side + side + std::string("\x01\x01\x11\x00", 4));
    // One code, of one bit, standing for the value 0. It serves as table 0 for both the DC and the
    // AC coefficients, which the byte put before it tells apart.
    const std::string oneCode = std::string("\x01") + std::string(16, '\0');
    segment('\xC4', '\x00' + oneCode);
    segment('\xC4', '\x10' + oneCode);
    // A progressive file must give the DC coefficients before any AC ones, so this scan comes
    // first and counts as one of the scans asked for.
    segment('\xDA', std::string("\x01\x01\x00\x00\x00\x00", 6));
    for (int scan = 1; scan < scans; ++scan) {
        // Coefficients 1 to 63 over the whole image, with no coded data after the header. Ten
        // scans make a file of 230 bytes, 130 of them outside the scans.
        segment('\xDA', std::string("\x01\x01\x00\x01\x3F\x00", 6));
    }
    return jpeg + "\xFF\xD9";
}

void DecodeScannedJpeg(benchmark::State& state) {
    const std::string jpeg = ScannedJpeg(kBaseScans * static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Image::Decode(jpeg));
    }
    CountBytes(state, jpeg.size());
}
BENCHMARK(DecodeScannedJpeg)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Bench::Ratio> Readers::ImageRatios() {
    return {Growth("PNG data inflating past its header", "DecodeInflatingPng"),
            Growth("JPEG scans over the whole image", "DecodeScannedJpeg")};
}
