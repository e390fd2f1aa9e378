#include "core/helpers/thread_safe_random.h"

#include "engine/scene/system/application.h"

#include <atomic>

namespace Quarlow::Common {

Base::Random& ThreadSafeRandom::ThisThreadsRandom() {
    // The number tells apart threads that take their seeds from the clock in the same millisecond.
    static std::atomic<std::uint32_t> lastThreadNumber = 0;
    thread_local Base::Random random(static_cast<std::uint32_t>(Engine::Application::NextSeed()) * 31 +
                                     ++lastThreadNumber);
    return random;
}

} // namespace Quarlow::Common
