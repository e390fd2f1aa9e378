#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/async/main_thread.h"
#include "base/async/shutdown.h"
#include "base/async/task.h"
#include "base/async/unhandled_error.h"

namespace Testing {

/// A main thread and its queue with no engine above them. An unhandled error that the test does not take
/// fails it.
class AsyncFixture : public testing::Test {
protected:
    AsyncFixture() {
        Base::MainThread::Claim();
        Base::SetUnhandledErrorHook([this](const std::exception& error) {
            const std::lock_guard lock(mutex_);
            unhandled_.emplace_back(error.what());
        });
    }

    void TearDown() override {
        Base::ShutdownAsync();
        Base::SetUnhandledErrorHook(nullptr);
        EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
    }

    std::vector<std::string> TakeUnhandled() {
        const std::lock_guard lock(mutex_);
        return std::exchange(unhandled_, {});
    }

    /// Drains the queue until `task` has ended and gives its result.
    template <class T>
    static T Finish(const Base::Task<T>& task) {
        while (!task.IsCompleted()) {
            Base::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.Result();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> unhandled_;
};

} // namespace Testing
