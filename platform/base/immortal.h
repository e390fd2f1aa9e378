#pragma once

namespace Base {

/// The process's one `T`, created on first use and never destroyed, so that a thread which is still running
/// at exit finds it intact.
template <class T>
T& Immortal() {
    union Storage {
        Storage() : value() {}
        ~Storage() {}
        T value;
    };
    static Storage storage;
    return storage.value;
}

} // namespace Base
