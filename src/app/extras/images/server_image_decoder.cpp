/*
 * Reads an image's declared size, waits for that many pixels of a shared budget, decodes on the
 * pool and gives the pixels back. The budget is a running total with a queue, which `Give` serves
 * from the front.
 */
#include "app/extras/images/server_image_decoder.h"

#include "app/extras/images/image_http_helper.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "core/log/log.h"
#include "core/vocabulary.h"

namespace Quarlow::G7::Platform {
namespace {

struct ServerImageBudget : ImageDecodeBudget {
    ServerImageBudget() : ImageDecodeBudget(kServerImagePixelsInFlight) {}
};

ImageDecodeBudget& Budget() {
    return Immortal<ServerImageBudget>();
}

} // namespace

Task<> ImageDecodeBudget::Take(std::int64_t pixels) {
    const TaskSource<> turn;
    // The test for an empty queue keeps the order. With 24 Mi of 32 Mi pixels taken and a caller
    // for 16 Mi waiting, one for 4 Mi queues behind it, although it would fit.
    if (waiting_.empty() && taken_ + pixels <= pixels_) {
        taken_ += pixels;
        turn.SetResult();
    } else {
        waiting_.push_back({pixels, turn});
    }
    return turn.GetTask();
}

void ImageDecodeBudget::Give(std::int64_t pixels) {
    taken_ -= pixels;
    // One return may admit several: 16 Mi given back lets two waiting images of 8 Mi start.
    while (!waiting_.empty() && taken_ + waiting_.front().pixels <= pixels_) {
        taken_ += waiting_.front().pixels;
        waiting_.front().turn.SetResult();
        waiting_.pop_front();
    }
}

Task<std::optional<Engine::Image>> DecodeServerImage(std::string url, std::string bytes) {
    const std::optional<Engine::Image::Size> declared = Engine::Image::DeclaredSize(bytes);
    if (!declared) {
        Log::LogErrorFormat(kNoticeLogTag, "error loading image from {0:q}", url);
        co_return std::nullopt;
    }
    // Widened before the product, since 65536 x 65536 is 4294967296, which 32 bits cannot hold.
    const std::int64_t pixels = std::int64_t{declared->width} * declared->height;
    // This limit is also half the budget, so no image can wait at the front for more than the
    // budget holds.
    if (pixels > kServerImagePixels) {
        Log::LogErrorFormat(
            kNoticeLogTag,
            "error loading image from {0:q}: it declares {1} x {2} pixels, and an image from a "
            "server may have at most {3}",
            url, declared->width, declared->height, kServerImagePixels);
        co_return std::nullopt;
    }
    const Task<> turn = Budget().Take(pixels);
    co_await turn;
    // Runs on every way out from here, also when the decode throws; otherwise the pixels would
    // stay taken and block later images.
    const ScopeExit giveBack([pixels] { Budget().Give(pixels); });
    auto decoding = RunOnPool([bytes = std::move(bytes)] { return Engine::Image::Decode(bytes); });
    co_await Task<>(decoding);
    std::optional<Engine::Image> image = std::move(decoding).TakeResult();
    if (!image) {
        Log::LogErrorFormat(kNoticeLogTag, "error loading image from {0:q}", url);
    }
    co_return image;
}

} // namespace Quarlow::G7::Platform
