#pragma once

#include <memory>

namespace Engine {

/// Engine work that ends in a later frame, such as a load. Shared through `std::shared_ptr`; a routine
/// waits for one with `co_await`. Subclasses add the result. Main thread only.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    /// From 0 to 1.
    float Progress() const { return progress_; }

    /// For whoever does the work.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();

private:
    float progress_ = 0;
    bool done_ = false;
};

} // namespace Engine
