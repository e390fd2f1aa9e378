#pragma once

#include <unistd.h>

#include <utility>

namespace Base {

/// Owns a file descriptor, or the -1 of a failed `open`.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        Descriptor(std::move(other)).Swap(*this);
        return *this;
    }

    ~Descriptor() {
        if (number_ >= 0) {
            close(number_);
        }
    }

    explicit operator bool() const { return number_ >= 0; }
    int Number() const { return number_; }
    void Swap(Descriptor& other) noexcept { std::swap(number_, other.number_); }
    /// Hands the descriptor to a new owner.
    int Release() { return std::exchange(number_, -1); }

private:
    int number_;
};

} // namespace Base
