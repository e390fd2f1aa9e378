#pragma once

#include "base/async/task.h"
#include "engine/graphics/image.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace Quarlow::G7::Platform {

/// The most pixels that an image from a server may have: 4096 x 4096, the largest texture that every phone
/// draws and four times a screen of 2560 x 1600. It then takes 64 MiB as a texture, and twice that while it
/// is decoded.
inline constexpr std::int64_t kServerImagePixels = std::int64_t{4096} * 4096;
/// The most pixels of the images from servers that are decoded at the same time, 256 MiB at the decoder's
/// peak.
inline constexpr std::int64_t kServerImagePixelsInFlight = 2 * kServerImagePixels;

/// Pixels for decodes under way, handed out first come, first served. Main thread only.
class ImageDecodeBudget {
public:
    explicit ImageDecodeBudget(std::int64_t pixels) : pixels_(pixels) {}

    /// Completes when `pixels`, at most the budget's, fit beside those taken and every earlier caller has had
    /// its turn. Give them back with `Give`.
    Base::Task<> Take(std::int64_t pixels);
    void Give(std::int64_t pixels);

private:
    struct Waiting {
        std::int64_t pixels;
        Base::TaskSource<> turn;
    };

    std::int64_t pixels_;
    std::int64_t taken_ = 0;
    std::deque<Waiting> waiting_;
};

/// Decodes the bytes of an image that a server sent at `url`, on the pool. The size that its header declares
/// is read first: an image larger than `kServerImagePixels` is refused undecoded, and one that would take
/// those in flight past `kServerImagePixelsInFlight` waits, in turn, until those before it are done. Absent,
/// with an error under "Notice" that names the address, for bytes that are no image and for a refused one.
/// Main thread only.
Base::Task<std::optional<Engine::Image>> DecodeServerImage(std::string url, std::string bytes);

} // namespace Quarlow::G7::Platform
