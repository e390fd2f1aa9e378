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
    /// The component whose field it drives in that tree, or null when the tree lacks it.
    Ref<Component> FindTarget(Ref<SceneObject> root, TreeLookup& lookup) const;
    /// Gives the target's field its value for that time. Returns whether that changed it.
    bool Drive(Component& target, float seconds) const;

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
