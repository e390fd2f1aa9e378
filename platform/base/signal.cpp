/*
 * Keeps a signal's listeners in a shared list of slots, each pointing back to its signal and
 * knowing its own index. Connections hold slots weakly and go through that pointer, so it must
 * follow every move and turn null on disconnection. Changes go through `WritableSlots`, which
 * spares the list an emission is walking.
 */
#include "base/signal.h"

namespace Base {

bool Connection::IsConnected() const {
    // A running emission can keep a disconnected slot alive, so a successful lock alone proves
    // nothing.
    const auto slot = slot_.lock();
    return slot && slot->signal != nullptr;
}

void Connection::Disconnect() const {
    if (const auto slot = slot_.lock(); slot && slot->signal != nullptr) {
        slot->signal->Disconnect(*this);
    }
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        std::exchange(connection_, std::move(other.connection_)).Disconnect();
    }
    return *this;
}

SignalBase::SignalBase(SignalBase&& other) noexcept {
    TakeSlots(other);
}

SignalBase& SignalBase::operator=(SignalBase&& other) noexcept {
    if (this != &other) {
        // Holds the old listeners until the new ones are in place, then disconnects them as it is
        // destroyed.
        const SignalBase replaced(std::move(*this));
        TakeSlots(other);
    }
    return *this;
}

void SignalBase::Disconnect(const Connection& connection) {
    // Holding the slot defers its listener's destructor, which may use this signal, until the list is whole.
    const auto slot = connection.slot_.lock();
    if (!slot || slot->signal != this) {
        return;
    }
    Slots& slots = WritableSlots();
    slots[slot->place].reset();
    slot->signal = nullptr;
    // Of 4 places, the second to empty leaves the list alone (4 > 4 fails) and the third closes it
    // up. The survivors then need new indexes.
    if (2 * ++gone_ > slots.size()) {
        std::erase(slots, nullptr);
        gone_ = 0;
        for (std::size_t place = 0; place < slots.size(); ++place) {
            slots[place]->place = place;
        }
    }
}

void SignalBase::Clear() {
    gone_ = 0;
    // Detaches the list first, so that listeners destroyed with it find the signal already empty.
    if (const auto removed = std::move(slots_)) {
        for (const auto& slot : *removed) {
            if (slot) {
                slot->signal = nullptr;
            }
        }
    }
}

Connection SignalBase::Add(std::shared_ptr<Detail::SignalSlot> slot) {
    Slots& slots = WritableSlots();
    slot->signal = this;
    slot->place = slots.size();
    return Connection(slots.emplace_back(std::move(slot)));
}

/// A list that an emission is walking is left to it, and copied.
SignalBase::Slots& SignalBase::WritableSlots() {
    if (!slots_) {
        slots_ = std::make_shared<Slots>();
    } else if (slots_.use_count() > 1) {
        // The copy shares the slots and keeps their indexes, so `place` and `gone_` stay right,
        // and a slot disconnected through it is skipped by the emission too.
        slots_ = std::make_shared<Slots>(*slots_);
    }
    return *slots_;
}

void SignalBase::TakeSlots(SignalBase& other) {
    slots_ = std::move(other.slots_);
    gone_ = std::exchange(other.gone_, 0);
    if (slots_) {
        for (const auto& slot : *slots_) {
            if (slot) {
                slot->signal = this;
            }
        }
    }
}

} // namespace Base
