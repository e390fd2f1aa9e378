#pragma once

#include "base/math/vector.h"
#include "engine/scene/type_info.h"

#include <string>
#include <vector>

namespace Engine {

class Component;
class SceneObject;
class TreeLookup;

/// The course of one saved number through a clip.
class FieldCurve {
public:
    static Description<FieldCurve> Describe();

    /// Linear between the keys, and level outside them.
    float ValueAt(float seconds) const;
    /// Gives the field its value for that time. Returns its component when that changed it; a field that the
    /// tree lacks is passed over. The curves of one clip share `lookup`, which finds their objects.
    Ref<Component> Apply(Ref<SceneObject> root, float seconds, TreeLookup& lookup) const;

private:
    void Resolve();

    /// From the animator's object.
    std::string path_;
    std::string component_ = "Engine.Transform";
    std::string field_;
    /// Seconds in x, ascending, and the value in y.
    std::vector<Vector2> keys_;
    const TypeInfo* type_ = nullptr;
};

} // namespace Engine
