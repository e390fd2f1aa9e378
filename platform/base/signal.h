#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Base {

class SignalBase;

namespace Detail {

struct SignalSlot {
    /// Null once disconnected.
    SignalBase* signal = nullptr;
    /// Its index in the signal's list, so that it leaves without a search.
    std::size_t place = 0;
};

} // namespace Detail

/// Names one listener of a signal. It may outlive the signal, and dropping it leaves the listener connected.
class Connection {
public:
    Connection() = default;

    bool IsConnected() const;
    /// Does nothing when the listener or its signal is already gone.
    void Disconnect() const;

private:
    friend class SignalBase;
    explicit Connection(std::weak_ptr<Detail::SignalSlot> slot) : slot_(std::move(slot)) {}

    std::weak_ptr<Detail::SignalSlot> slot_;
};

/// Disconnects its listener when it is destroyed or assigned to.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ~ScopedConnection() { Disconnect(); }

    bool IsConnected() const { return connection_.IsConnected(); }
    void Disconnect() const { connection_.Disconnect(); }

private:
    Connection connection_;
};

/// What all signals share, whatever their arguments.
class SignalBase {
public:
    /// Does nothing for a connection that is gone or belongs to another signal.
    void Disconnect(const Connection& connection);
    /// Disconnects every listener.
    void Clear();

    std::size_t Size() const { return slots_ ? slots_->size() - gone_ : 0; }
    bool Empty() const { return Size() == 0; }

protected:
    /// Those that left are empty until the list is closed up.
    using Slots = std::vector<std::shared_ptr<Detail::SignalSlot>>;

    SignalBase() = default;
    SignalBase(SignalBase&& other) noexcept;
    SignalBase& operator=(SignalBase&& other) noexcept;
    ~SignalBase() { Clear(); }

    Connection Add(std::shared_ptr<Detail::SignalSlot> slot);
    /// The present listeners, unaffected by later changes. May be null.
    std::shared_ptr<const Slots> Snapshot() const { return slots_; }

private:
    Slots& WritableSlots();
    void TakeSlots(SignalBase& other);

    std::shared_ptr<Slots> slots_;
    /// The empty places in `slots_`, closed up once they outnumber the listeners.
    std::size_t gone_ = 0;
};

/// Calls its listeners in the order in which they connected. For use on one thread.
///
/// A listener may do anything to the signal, even destroy it. One connected during an emission is first
/// called by the next; one disconnected during an emission is not called again. An exception ends the
/// emission.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = std::function<void(Args...)>;

    /// An empty listener is ignored.
    Connection Connect(Listener listener) {
        return listener ? Add(std::make_shared<Slot>(std::move(listener))) : Connection();
    }

    void Emit(Args... args) const {
        const auto slots = Snapshot();
        if (!slots) {
            return;
        }
        for (const auto& slot : *slots) {
            if (slot && slot->signal != nullptr) {
                static_cast<const Slot&>(*slot).listener(args...);
            }
        }
    }

private:
    struct Slot : Detail::SignalSlot {
        explicit Slot(Listener listener) : listener(std::move(listener)) {}

        Listener listener;
    };
};

} // namespace Base
