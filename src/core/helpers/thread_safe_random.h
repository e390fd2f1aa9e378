#pragma once

#include "base/random.h"

namespace Quarlow::Common {

class ThreadSafeRandom {
public:
    /// The calling thread's own generator, seeded on first use from the engine's seeds and the thread.
    static Base::Random& ThisThreadsRandom();
};

} // namespace Quarlow::Common
