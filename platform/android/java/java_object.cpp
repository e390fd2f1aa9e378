/*
 * Implements the handles and values through which engine code calls Java. An object is a shared
 * pointer to an immutable instance, so copies are equal while two separately created objects are
 * not. Calls end in `JavaLayer::Dispatch`, except those that a proxy answers itself.
 */
#include "android/java/java_object.h"

#include "android/java/java_layer.h"
#include "base/format.h"

#include <utility>

namespace Android {
namespace {

// Demands the exact alternative and converts nothing: the text "1" is no integer. The reference
// points into the value and lives only as long as it.
template <class T>
const T& Expect(const JavaValue::Variant& value, std::string_view typeName) {
    const T* held = std::get_if<T>(&value);
    if (!held) {
        throw JavaException(Base::Format("the Java value is no {0}", typeName));
    }
    return *held;
}

} // namespace

struct JavaObject::Instance {
    std::string className;
    std::string proxyMethodName;
    JavaMethod proxyMethod;
};

JavaObject::JavaObject(Instance instance) : instance_(std::make_shared<Instance>(std::move(instance))) {}

JavaObject JavaObject::Proxy(std::string interfaceName, std::string methodName, JavaMethod method) {
    return JavaObject({std::move(interfaceName), std::move(methodName), std::move(method)});
}

const std::string& JavaObject::ClassName() const {
    if (!instance_) {
        throw Base::NullReference("the Java object is null");
    }
    return instance_->className;
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    // Also the null check, so it has to come before `instance_` is used.
    const std::string& className = ClassName();
    // Only the proxy's own method runs here, and such a call is not recorded by the layer. Other
    // names are looked up under the interface name.
    if (instance_->proxyMethod && method == instance_->proxyMethodName) {
        return instance_->proxyMethod(arguments);
    }
    return JavaLayer::Dispatch(className, method, arguments);
}

bool JavaValue::AsBool() const {
    return Expect<bool>(value_, "boolean");
}

int JavaValue::AsInt() const {
    return static_cast<int>(Expect<std::int64_t>(value_, "integer"));
}

std::optional<std::string> JavaValue::AsText() const {
    if (std::holds_alternative<std::monostate>(value_)) {
        return std::nullopt;
    }
    return Expect<std::string>(value_, "string");
}

JavaObject JavaValue::AsObject() const {
    return std::holds_alternative<std::monostate>(value_) ? JavaObject()
                                                          : Expect<JavaObject>(value_, "object");
}

JavaObject JavaClass::New() const {
    // Asks the layer nothing, so an unknown class shows only when a method is called.
    return JavaObject({.className = name_});
}

JavaValue JavaClass::InvokeStatic(std::string_view method, const JavaArguments& arguments) const {
    return JavaLayer::Dispatch(name_, method, arguments);
}

} // namespace Android
