#pragma once

#include "base/errors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Calls into the application's Java layer. All of this may be used on any thread.
//
//     JavaClass("com.example.Share").CallStatic("shareFile", CurrentActivity(), path);
//     const bool split = CurrentActivity().Call("isInMultiWindowMode").AsBool();

namespace Android {

class JavaValue;

using JavaArguments = std::vector<JavaValue>;
using JavaMethod = std::function<JavaValue(const JavaArguments&)>;

/// Raised by the Java layer: among other causes, for a method that it does not have.
class JavaException : public Base::Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "JavaException"; }
};

/// A handle of a Java object, or null.
class JavaObject {
public:
    JavaObject() = default;

    /// An object through which Java calls back: it implements an interface of one method.
    static JavaObject Proxy(std::string interfaceName, std::string methodName, JavaMethod method);

    explicit operator bool() const { return instance_ != nullptr; }
    bool operator==(const JavaObject&) const = default;

    /// These raise `NullReference` on a null object.
    const std::string& ClassName() const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    template <class... Arguments>
    JavaValue Call(std::string_view method, const Arguments&... arguments) const;

private:
    friend class JavaClass;
    struct Instance;

    explicit JavaObject(Instance instance);

    std::shared_ptr<const Instance> instance_;
};

/// An argument or a result. Null is also the result of a method that has none.
class JavaValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, std::string, JavaObject>;

    JavaValue() = default;
    template <class T>
    requires std::is_constructible_v<Variant, const T&> JavaValue(const T& value) : value_(value) {}
    JavaValue(std::string_view text) : value_(std::string(text)) {}
    JavaValue(const JavaObject& object) : value_(object ? Variant(object) : Variant()) {}

    const Variant& Value() const { return value_; }
    bool operator==(const JavaValue&) const = default;

    /// These raise `JavaException` for a value of another type.
    bool AsBool() const;
    int AsInt() const;
    std::optional<std::string> AsText() const;
    JavaObject AsObject() const;

private:
    Variant value_;
};

class JavaClass {
public:
    /// By full dotted name.
    explicit JavaClass(std::string_view name) : name_(name) {}

    /// An instance, from the constructor without arguments.
    JavaObject New() const;

    JavaValue InvokeStatic(std::string_view method, const JavaArguments& arguments) const;
    template <class... Arguments>
    JavaValue CallStatic(std::string_view method, const Arguments&... arguments) const {
        return InvokeStatic(method, JavaArguments{JavaValue(arguments)...});
    }

private:
    std::string name_;
};

template <class... Arguments>
JavaValue JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
    return Invoke(method, JavaArguments{JavaValue(arguments)...});
}

} // namespace Android
