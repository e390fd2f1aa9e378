#pragma once

#include <cstddef>

namespace Testing {

/// Counts the heap allocations that the calling thread makes from construction on, whether through `new`,
/// `malloc` or Lua. Counters may nest.
class AllocationCounter {
public:
    AllocationCounter();

    size_t Count() const;

private:
    size_t start_;
};

} // namespace Testing
