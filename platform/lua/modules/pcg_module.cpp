/*
 * Offers seeded random generators to scripts as the module `pcg`, where the same seed and stream
 * give the same sequence.
 */
#include "lua/modules/registration.h"
#include "lua/registry.h"

#include <pcg_random.hpp>

namespace Scripting {
namespace {

class Generator : public std::enable_shared_from_this<Generator> {
public:
    Generator(std::uint64_t seed, std::uint64_t stream) : engine_(seed, stream) {}

    std::uint32_t Next() { return engine_(); }
    // Scales 32 bits to the range from 0 up to but excluding 1.
    double Fraction() { return Next() * 0x1p-32; }

    /// Both ends included.
    std::int64_t Between(std::int32_t low, std::int32_t high) {
        if (high < low) {
            throw Base::ArgumentOutOfRange("the interval is empty");
        }
        // Widened before subtracting, as the difference may exceed 32 bits. For 1 to 6 the count
        // is 6, and `engine_(6)` gives 0 to 5, which `low` shifts to 1 to 6.
        const auto count = static_cast<std::uint32_t>(std::int64_t{high} - low + 1); // 0 for all 2^32 values.
        return std::int64_t{low} + (count == 0 ? Next() : engine_(count));
    }

private:
    pcg32 engine_;
};

} // namespace

void BindPcgModule(Registry& registry) {
    registry.Module("pcg").ThreadSafe().Static(
        "new", [](std::uint64_t seed, std::optional<std::uint64_t> stream) {
            return std::make_shared<Generator>(seed, stream.value_or(0));
        });
    registry.Class<Generator>("pcg.Generator")
        .ThreadSafe()
        .Method<&Generator::Next>("next")
        .Method<&Generator::Fraction>("random")
        .Method("random", [](Generator& generator, std::int32_t high) { return generator.Between(1, high); })
        .Method<&Generator::Between>("random");
}

} // namespace Scripting
