#include "app/extras/feedback/report_messages.h"
#include "app/extras/images/server_image_decoder.h"
#include "base/async/main_thread.h"
#include "base/format.h"
#include "growth.h"

#include <zlib.h>

#include <sys/resource.h>

#include <string>
#include <vector>

// Servers' answers, each in the shape that once cost more than its bytes.

namespace {

using namespace Quarlow;
using Base::Format;

int Times(const benchmark::State& state, int base) {
    return base * static_cast<int>(state.range(0));
}

void CountBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["KB input"] = static_cast<double>(bytes) / 1'000;
}

// The feedback store's refusal of an upload, which echoes each of the many signatures of its authorization
// among 150 bytes of its own words, and the line that logs it: each signature was once searched for through
// the whole refusal.

const int kBaseSignatures = Bench::Sized(60, 20);

void ReadStoreRefusal(benchmark::State& state) {
    const int signatures = Times(state, kBaseSignatures);
    G7::Feedback::ResponseDataFileInfo file{
        .filename = "applog.txt", .filesize = 1, .key = "logs", .authorization = "OSS"};
    std::string refusal;
    for (int i = 0; i < signatures; ++i) {
        const std::string signature = Format("s{0:x7}", i);
        file.authorization += " " + signature;
        refusal += Format("<Signature>{0}</Signature><Hint>{1}</Hint>", signature, std::string(113, 's'));
    }
    for (auto _ : state) {
        const std::string line = Format("UploadingFileFail. response.StatusCode = {0}, content = {1:q}", 500,
                                        file.WithoutAuthorization(refusal));
        benchmark::DoNotOptimize(line.size());
    }
    CountBytes(state, refusal.size() + file.authorization.size());
}
BENCHMARK(ReadStoreRefusal)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

// Notice images: eight at once, each a PNG of one bit a pixel whose side gives a hundred times the pixels at
// the larger size. The smaller ones decode; the larger are refused as their header is read, where each was
// once decoded whole, 2 GB at a time.

const int kBaseSide = Bench::Sized(1'638, 512);
constexpr int kNoticesAtOnce = 8;

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    const auto appendNumber = [&png](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            png += static_cast<char>(value >> shift);
        }
    };
    appendNumber(static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    appendNumber(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

/// Black, grey, one bit a pixel.
std::string OneBitPng(int side) {
    const auto number = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const std::size_t rowBytes = 1 + (static_cast<std::size_t>(side) + 7) / 8;
    const std::string rows(rowBytes * side, '\0');
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf packedSize = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
              Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, "IHDR", number(side) + number(side) + std::string("\x01\x00\x00\x00\x00", 5));
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

/// The process's highest resident memory so far, of every thread.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void DecodeNotices(benchmark::State& state) {
    static const bool claimed = (Base::MainThread::Claim(), true);
    (void)claimed;
    const int side = static_cast<int>(kBaseSide * (state.range(0) == Readers::kOnce ? 1 : 10));
    const std::string png = OneBitPng(side);
    for (auto _ : state) {
        std::vector<Base::Task<std::optional<Engine::Image>>> notices;
        for (int i = 0; i < kNoticesAtOnce; ++i) {
            notices.push_back(
                G7::Platform::DecodeServerImage(Format("https://notices.example.org/{0}.png", i), png));
        }
        for (const auto& notice : notices) {
            while (!notice.IsCompleted()) {
                Base::MainThread::Drain();
            }
        }
    }
    CountBytes(state, kNoticesAtOnce * png.size());
    state.counters["MB resident at most"] = PeakResidentMegabytes();
}
BENCHMARK(DecodeNotices)->Arg(Readers::kOnce)->Arg(Readers::kHundred)->Unit(benchmark::kMillisecond);

} // namespace

std::vector<Bench::Ratio> Readers::AnswerRatios() {
    return {Growth("feedback store's refusal, signatures echoed", "ReadStoreRefusal"),
            Growth("eight notice images at once, pixels declared", "DecodeNotices")};
}
