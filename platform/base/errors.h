#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace Base {

/// The root of every exception that the program raises. A subclass overrides `TypeName`.
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}

    virtual std::string_view TypeName() const { return "Error"; }
    const std::string& Message() const { return message_; }
    /// "TypeName: message". A subclass that knows where it was raised appends that.
    virtual std::string FullText() const;

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

/// A null, missing or destroyed object was used.
class NullReference : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "NullReference"; }
};

class IndexOutOfRange : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "IndexOutOfRange"; }
};

class KeyNotFound : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "KeyNotFound"; }
};

class ArgumentError : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "ArgumentError"; }
};

class ArgumentNull : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
    std::string_view TypeName() const override { return "ArgumentNull"; }
};

class ArgumentOutOfRange : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
    std::string_view TypeName() const override { return "ArgumentOutOfRange"; }
};

class DuplicateKey : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
    std::string_view TypeName() const override { return "DuplicateKey"; }
};

/// The call is not allowed in the object's present state.
class InvalidOperation : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "InvalidOperation"; }
};

/// The call is never allowed on this kind of object.
class NotSupported : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "NotSupported"; }
};

class InvalidCast : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "InvalidCast"; }
};

/// A text or a file is not of the expected form.
class FormatError : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "FormatError"; }
};

class OverflowError : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "OverflowError"; }
};

class IoError : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "IoError"; }
};

/// `FullText()` of one of our errors; the same form, with the C++ type's name, for any other exception.
std::string DescribeException(const std::exception& exception);

/// Describes the exception being handled, whatever its type. For use inside `catch (...)`.
std::string DescribeCurrentException();

[[noreturn]] void ThrowIndexOutOfRange(std::int64_t index, std::size_t size);

/// Raises `IndexOutOfRange` unless 0 <= index < size.
template <class Index>
constexpr std::size_t CheckIndex(Index index, std::size_t size) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, size)) {
        ThrowIndexOutOfRange(static_cast<std::int64_t>(index), size);
    }
    return static_cast<std::size_t>(index);
}

/// `container[index]` for a signed or unsigned index; raises `IndexOutOfRange` outside the container.
template <class Container, class Index>
constexpr decltype(auto) At(Container&& container, Index index) {
    return container[CheckIndex(index, std::size(container))];
}

} // namespace Base
