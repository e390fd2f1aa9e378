#pragma once

#include "base/math/vector.h"
#include "engine/scene/object_table.h"

namespace Engine {

/// A way between two world points that needs no ground.
struct LinkSpan {
    Vector3 start;
    Vector3 end;
    float width = 0;
    bool bidirectional = true;

    bool operator==(const LinkSpan&) const = default;
};

} // namespace Engine
