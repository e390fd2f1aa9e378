/*
 * Keeps the settings in one flat map under dotted keys and reads them back by kind. Integer and
 * Text go straight to Get, while Number first looks for an integer that it can convert.
 */
#include "engine/scene/system/package_settings.h"

#include "base/errors.h"
#include "base/format.h"

namespace Engine {

void PackageSettings::Set(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

template <class T>
T PackageSettings::Get(std::string_view key, T fallback, const char* kind) const {
    // Checks the enclosing members from the outside in: for "a.b.c" first "a", then "a.b". An
    // absent one is passed over, but one that holds a plain value raises, even though the caller
    // gave a fallback.
    for (std::size_t dot = key.find('.'); dot != std::string_view::npos; dot = key.find('.', dot + 1)) {
        const auto outer = values_.find(key.substr(0, dot));
        if (outer != values_.end() && !std::holds_alternative<Object>(outer->second)) {
            throw Base::FormatError(
                Base::Format("app.json: the setting {0:q} must be an object", key.substr(0, dot)));
        }
    }
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    throw Base::FormatError(Base::Format("app.json: the setting {0:q} must be {1}", key, kind));
}

int64_t PackageSettings::Integer(std::string_view key, int64_t fallback) const {
    return Get(key, fallback, "an integer");
}

double PackageSettings::Number(std::string_view key, double fallback) const {
    const auto found = values_.find(key);
    // Get matches the stored kind exactly, so an integer is converted here: 5 is returned as 5.0.
    if (found != values_.end() && std::holds_alternative<int64_t>(found->second)) {
        return static_cast<double>(std::get<int64_t>(found->second));
    }
    return Get(key, fallback, "a number");
}

std::string PackageSettings::Text(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback), "a text");
}

} // namespace Engine
