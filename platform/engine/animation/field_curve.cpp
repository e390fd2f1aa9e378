/*
 * Animates one saved number of a component found by path and type. Loading resolves the type name
 * and sorts the keys; `ValueAt` relies on their order and on there being at least one, which
 * `Resolve` ensures.
 */
#include "engine/animation/field_curve.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/math/scalar.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tree_lookup.h"

#include <algorithm>

namespace Engine {

Description<FieldCurve> FieldCurve::Describe() {
    return DeclareRecord<FieldCurve>()
        .Field("path", &FieldCurve::path_)
        .Field("component", &FieldCurve::component_)
        .Field("field", &FieldCurve::field_)
        .Field("keys", &FieldCurve::keys_)
        .AfterLoad(&FieldCurve::Resolve);
}

void FieldCurve::Resolve() {
    type_ = FindType(component_);
    if (!type_ || !type_->IsA(TypeOf<Component>())) {
        throw ArgumentError(Format("unknown component type {0:q}", component_));
    }
    if (keys_.empty()) {
        throw ArgumentError("a curve needs a key");
    }
    // Stable, so keys at the same time keep their saved order and make a jump: with (1, 5) before
    // (1, 8), second 1 gives 8.
    std::ranges::stable_sort(keys_, {}, &Vector2::x);
}

float FieldCurve::ValueAt(float seconds) const {
    const auto after = std::ranges::upper_bound(keys_, seconds, {}, &Vector2::x);
    if (after == keys_.begin()) {
        return after->y;
    }
    // With keys (0, 10) and (2, 20), second 0.5 lies a quarter of the way and gives 12.5.
    const Vector2 before = *std::prev(after);
    return after == keys_.end() ? before.y
                                : Lerp(before.y, after->y, InverseLerp(before.x, after->x, seconds));
}

Ref<Component> FieldCurve::FindTarget(Ref<SceneObject> root, TreeLookup& lookup) const {
    const Ref<SceneObject> object = lookup.Find(root, path_);
    return object ? object->GetComponent(*type_) : nullptr;
}

bool FieldCurve::Drive(Component& target, float seconds) const {
    const float value = ValueAt(seconds);
    // Compares first, so a field that already has the value is not written and counts as
    // unchanged.
    return SavedNumber(target, field_) != value && SetSavedNumber(target, field_, value);
}

} // namespace Engine
