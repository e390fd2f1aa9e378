/*
 * Passes touch samples from any thread to one callback on a dedicated thread. `Post` queues and
 * counts samples, `Serve` delivers and settles them, and `Flush` compares the two counts.
 */
#include "android/touch/native_touch.h"

#include "base/async/unhandled_error.h"
#include "base/immortal.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Android::NativeTouch {
namespace {

struct Library {
    /// Guards all the rest.
    std::mutex mutex;
    // Shared by the serving thread and those in `Flush`, so changes are announced with
    // `notify_all`: waking one could wake the wrong one.
    std::condition_variable_any changed;
    Callback callback = nullptr;
    std::deque<Sample> waiting;
    std::uint64_t posted = 0;
    /// Delivered or dropped.
    std::uint64_t settled = 0;
    /// Started by the first sample.
    std::jthread thread;
};

void Deliver(Callback callback, const Sample& sample) {
    try {
        callback(sample.fingerId, sample.x, sample.y, sample.timestamp, sample.phase, sample.pressure);
    } catch (...) {
        Base::ReportUnhandledError(std::current_exception());
    }
}

void Serve(const std::stop_token& stop) {
    Library& library = Base::Immortal<Library>();
    std::unique_lock lock(library.mutex);
    // After a stop request the wait still returns true while samples remain, so the queue is
    // emptied before the thread ends.
    while (library.changed.wait(lock, stop, [&] { return !library.waiting.empty(); })) {
        const Sample sample = library.waiting.front();
        library.waiting.pop_front();
        if (const Callback callback = library.callback) {
            // Unlocked so that `Post` is not held up by a slow callback.
            lock.unlock();
            Deliver(callback, sample);
            lock.lock();
        }
        // Counted even when there was no callback; otherwise `Flush` would wait forever for
        // dropped samples.
        ++library.settled;
        library.changed.notify_all();
    }
}

} // namespace

void RegisterCallback(Callback callback) {
    Library& library = Base::Immortal<Library>();
    const std::lock_guard lock(library.mutex);
    library.callback = callback;
}

void Post(const Sample& sample) {
    Library& library = Base::Immortal<Library>();
    const std::lock_guard lock(library.mutex);
    if (!library.callback) {
        return;
    }
    if (!library.thread.joinable()) {
        library.thread = std::jthread(Serve);
    }
    library.waiting.push_back(sample);
    ++library.posted;
    library.changed.notify_all();
}

void Flush() {
    Library& library = Base::Immortal<Library>();
    std::unique_lock lock(library.mutex);
    // `due` is fixed at the start: with 5 posted and 3 settled it waits for 5, whatever is posted
    // meanwhile.
    library.changed.wait(lock, [&, due = library.posted] { return library.settled >= due; });
}

void Shutdown() {
    Library& library = Base::Immortal<Library>();
    // Declared before the lock, hence destroyed after it. Its destructor requests the stop and
    // joins, and `Serve` needs the mutex to finish.
    std::jthread ending; // Joined once the lock is free.
    const std::lock_guard lock(library.mutex);
    library.callback = nullptr;
    ending = std::move(library.thread);
}

} // namespace Android::NativeTouch
