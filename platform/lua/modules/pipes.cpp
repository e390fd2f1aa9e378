/*
 * Carries simple values between threads through numbered pipes, all kept in one table under one
 * mutex. `Push` appends a message and wakes a waiting `Pop`. A closed pipe takes no more messages
 * but can still be emptied, and it leaves the table once it is both closed and empty.
 */
#include "lua/modules/pipes.h"

#include "base/format.h"
#include "base/immortal.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace Scripting {
namespace {

struct Pipe {
    bool HasEnded() const { return closed && messages.empty(); }

    std::condition_variable changed;
    std::deque<LuaValue> messages;
    bool closed = false;
};

struct PipeTable {
    /// Null for a pipe that has ended.
    std::shared_ptr<Pipe> Find(int handle) const {
        // Handles are issued upwards from 1 and not reused, so one within this range that is
        // missing from the map belonged to a pipe that has ended.
        if (handle < 1 || handle > lastHandle) {
            throw Base::ArgumentError(Base::Format("there is no pipe {0}", handle));
        }
        const auto found = pipes.find(handle);
        return found != pipes.end() ? found->second : nullptr;
    }

    void ForgetIfEnded(int handle, const Pipe& pipe) {
        if (pipe.HasEnded()) {
            pipes.erase(handle);
        }
    }

    std::mutex mutex; ///< Guards the pipes too.
    std::map<int, std::shared_ptr<Pipe>> pipes;
    int lastHandle = 0;
};

PipeTable& Table() {
    return Base::Immortal<PipeTable>();
}

// The caller holds the mutex. Everyone waiting is woken, because closing concerns them all,
// whereas one message serves one receiver.
void Seal(Pipe& pipe) {
    pipe.closed = true;
    pipe.changed.notify_all();
}

} // namespace

int Pipes::Create() {
    const std::lock_guard lock(Table().mutex);
    return Table().pipes.emplace(++Table().lastHandle, std::make_shared<Pipe>()).first->first;
}

bool Pipes::Push(int handle, LuaValue message) {
    const LuaType type = message.Type();
    if (type != LuaType::Boolean && type != LuaType::Number && type != LuaType::String) {
        throw Base::ArgumentError("a pipe carries only booleans, numbers and strings");
    }
    const std::lock_guard lock(Table().mutex);
    const std::shared_ptr<Pipe> pipe = Table().Find(handle);
    if (!pipe || pipe->closed) {
        return false;
    }
    pipe->messages.push_back(std::move(message));
    pipe->changed.notify_one();
    return true;
}

Pipes::Delivery Pipes::Pop(int handle, std::chrono::duration<double> timeout) {
    std::unique_lock lock(Table().mutex);
    // This copy keeps the pipe and its condition variable alive while the wait releases the mutex
    // and another thread may erase the entry.
    const std::shared_ptr<Pipe> pipe = Table().Find(handle);
    if (!pipe) {
        return {.ended = true};
    }
    // With a timeout of zero the pipe is only looked at.
    if (timeout > timeout.zero()) {
        pipe->changed.wait_for(lock, timeout, [&pipe] { return pipe->closed || !pipe->messages.empty(); });
    }
    if (pipe->messages.empty()) {
        return {.ended = pipe->closed};
    }
    Delivery delivery{.message = std::move(pipe->messages.front())};
    pipe->messages.pop_front();
    Table().ForgetIfEnded(handle, *pipe);
    return delivery;
}

void Pipes::Close(int handle) {
    const std::lock_guard lock(Table().mutex);
    if (const std::shared_ptr<Pipe> pipe = Table().Find(handle)) {
        Seal(*pipe);
        Table().ForgetIfEnded(handle, *pipe);
    }
}

void Pipes::CloseAll() {
    const std::lock_guard lock(Table().mutex);
    for (const auto& [handle, pipe] : Table().pipes) {
        Seal(*pipe);
    }
    // Done after the loop, since erasing within it would invalidate its iterator. Pipes that still
    // hold messages remain.
    std::erase_if(Table().pipes, [](const auto& entry) { return entry.second->HasEnded(); });
}

} // namespace Scripting
