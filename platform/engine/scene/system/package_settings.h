#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// The "settings" of app.json: values of the deployment, such as keys and addresses, that the application
/// reads and cannot change. A member of a nested object is named by its dotted path.
///
/// An absent setting gives the fallback; one of the wrong kind raises `FormatError`, and so does one read
/// below a member that is not an object.
class PackageSettings {
public:
    /// Stands for a nested object, empty or not, which no read accepts.
    struct Object {};

    using Value = std::variant<bool, int64_t, double, std::string, Object>;

    void Set(std::string key, Value value);

    bool Has(std::string_view key) const { return values_.contains(key); }
    int64_t Integer(std::string_view key, int64_t fallback = 0) const;
    /// Accepts an integer too.
    double Number(std::string_view key, double fallback = 0) const;
    std::string Text(std::string_view key, std::string fallback = {}) const;

private:
    template <class T>
    T Get(std::string_view key, T fallback, const char* kind) const;

    std::map<std::string, Value, std::less<>> values_;
};

} // namespace Engine
