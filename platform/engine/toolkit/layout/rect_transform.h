#pragma once

#include "base/math/rect.h"
#include "engine/scene/transform.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;

/// A transform with a rectangle, placed by anchors in its parent's rectangle. Under a plain transform, or
/// none, that rectangle is a point at the origin.
///
/// Anchors, pivot, anchored position and size delta are what it keeps: setting one leaves the others as they
/// are. Everything else follows from them at once, in the children too.
class RectTransform final : public Transform {
public:
    static Description<RectTransform> Describe();

    /// The object's transform if it is one of these, or null.
    static Ref<RectTransform> Of(const SceneObject& object) { return object.GetComponent<RectTransform>(); }

    /// Fractions of the parent's rectangle, from its lower left.
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
    /// Where the local origin lies, as a fraction of the own rectangle.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
    /// From the point that lies between the anchors as the pivot does in the rectangle, to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { Change(sizeDelta_, size); }

    /// From the lower left anchor to that corner. Setting it leaves the opposite corner in place.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    /// The same for the upper right.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    /// Sets the anchors, and then the offsets from them.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {}, Vector2 offsetMax = {});

    void SetLocalPosition(Vector3 position) override;

    /// In local space.
    Base::Rect Rect() const { return rect_; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    /// Where the camera's ray through the point meets the rectangle's plane; absent when it does not. Without
    /// a camera, world units are pixels, as on an overlay canvas.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

private:
    void OnRelinked() override { Follow(); }
    void OnWorldPoseInvalidated() override;
    void OnParentChanged() override;

    void Change(Vector2& field, Vector2 value);
    Base::Rect ParentRect() const;
    Vector2 AnchorPoint(const Base::Rect& parent) const;
    /// Derives the local position and the rectangle, and passes a new rectangle on to the children.
    void Follow();
    /// Derives its own, and says whether its rectangle changed.
    bool FollowParent();

    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 pivot_{0.5F, 0.5F};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Base::Rect rect_{-50, -50, 100, 100};
};

} // namespace Engine
