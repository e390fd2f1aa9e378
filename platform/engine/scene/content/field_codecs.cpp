/*
 * Gets or sets a single number inside a value, picked by a path, in the direction that the mode of
 * NumberAccess gives. Composite types look the path up among their named parts and pass the part
 * on to the float overload, where the number moves. Other types go through a temporary float or
 * vector and convert back. False means that the path names no number here, and the value then
 * stays as it was.
 */
#include "engine/scene/content/field_codecs.h"

#include "base/math/color.h"
#include "base/math/quaternion.h"
#include "base/math/rect.h"
#include "base/math/scalar.h"
#include "base/math/vector.h"

namespace Engine {
namespace {

struct Part {
    std::string_view name;
    float& value;
};

// The part's name must equal the whole path. An empty path finds nothing, since a vector as a
// whole is no number.
bool AccessPart(std::initializer_list<Part> parts, std::string_view path, NumberAccess& access) {
    const auto part = std::ranges::find(parts, path, &Part::name);
    return part != parts.end() && AccessNumberIn(part->value, {}, access);
}

} // namespace

bool AccessNumberIn(float& value, std::string_view path, NumberAccess& access) {
    if (!path.empty()) {
        return false;
    }
    if (access.mode == NumberAccess::Mode::Set) {
        value = access.value;
    } else {
        access.value = value;
    }
    return true;
}

bool AccessNumberIn(bool& value, std::string_view path, NumberAccess& access) {
    float number = value ? 1 : 0;
    const bool found = AccessNumberIn(number, path, access);
    // From 0.5 up counts as true, so 0.4 gives false. When getting, number is still 0 or 1 and the
    // value keeps its state.
    value = number >= 0.5F;
    return found;
}

bool AccessNumberIn(std::int32_t& value, std::string_view path, NumberAccess& access) {
    auto number = static_cast<float>(value);
    const bool found = AccessNumberIn(number, path, access);
    // Written back only when setting, since a float cannot hold every large integer: 16777217
    // would come back as 16777216.
    if (found && access.mode == NumberAccess::Mode::Set) {
        value = RoundToInt(number);
    }
    return found;
}

bool AccessNumberIn(Vector2& value, std::string_view path, NumberAccess& access) {
    return AccessPart({{"x", value.x}, {"y", value.y}}, path, access);
}

bool AccessNumberIn(Vector3& value, std::string_view path, NumberAccess& access) {
    return AccessPart({{"x", value.x}, {"y", value.y}, {"z", value.z}}, path, access);
}

bool AccessNumberIn(Vector4& value, std::string_view path, NumberAccess& access) {
    return AccessPart({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}}, path, access);
}

bool AccessNumberIn(Quaternion& value, std::string_view path, NumberAccess& access) {
    Vector3 degrees = value.EulerAngles();
    const bool found = AccessNumberIn(degrees, path, access);
    // The two angles not named come from the present rotation. Getting does not rebuild the
    // rotation, which spares it rounding.
    if (found && access.mode == NumberAccess::Mode::Set) {
        value = Quaternion::FromEuler(degrees);
    }
    return found;
}

bool AccessNumberIn(Color& value, std::string_view path, NumberAccess& access) {
    return AccessPart({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}}, path, access);
}

bool AccessNumberIn(Rect& value, std::string_view path, NumberAccess& access) {
    return AccessPart({{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}},
                      path, access);
}

} // namespace Engine
