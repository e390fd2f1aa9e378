/*
 * Lays out rectangles relative to their parents. Anchors, pivot, anchored position and size delta
 * are the input; FollowParent derives the local position and `rect_` from them, and Follow carries
 * a changed rectangle down the tree. Code that changes an input field has to call Follow, or else
 * the derived values go stale; SetLocalPosition works the other way and derives the anchored
 * position. The class also maps screen points onto the rectangle, and reports changes to the
 * canvas index.
 */
#include "engine/toolkit/layout/rect_transform.h"

#include "base/math/ray.h"
#include "base/small_stack.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/canvas/canvas_index.h"

#include <span>
#include <vector>

namespace Engine {

Description<RectTransform> RectTransform::Describe() {
    return Declare<RectTransform, Transform>("Engine.RectTransform")
        .Field("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Field("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Field("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Field("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax);
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the low edges and holds the high ones. With pivot 0.5, size 100 and position 0, the
    // low offset is -50; setting it to -30 gives a shift of 20, a size of 80 and a position of 10,
    // so the high offset stays at 50.
    const Vector2 shift = offset - OffsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Scale(shift, Vector2::One() - pivot_);
    Follow();
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 shift = offset - OffsetMax();
    sizeDelta_ += shift;
    // The position moves by the pivot's share of the growth, which holds the low edges still.
    anchoredPosition_ += Scale(shift, pivot_);
    Follow();
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = offsetMax - offsetMin;
    anchoredPosition_ = offsetMin + Scale(sizeDelta_, pivot_);
    // Called once after the four values are in place, so the tree below is not laid out for
    // half-changed ones.
    Follow();
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // Solves for the anchored position that gives this place, so the next layout does not move it
    // back. The children need no layout, since they depend on the size of `rect_`, which is
    // unchanged.
    anchoredPosition_ = position.Xy() - AnchorPoint(ParentRect());
    Transform::SetLocalPosition(position);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    return {TransformPoint({rect_.XMin(), rect_.YMin()}), TransformPoint({rect_.XMin(), rect_.YMax()}),
            TransformPoint({rect_.XMax(), rect_.YMax()}), TransformPoint({rect_.XMax(), rect_.YMin()})};
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint,
                                                              const Camera* camera) const {
    const Ray ray =
        camera ? camera->ScreenPointToRay(screenPoint) : Ray(ToVector3(screenPoint), Vector3::Forward());
    // Solves origin + t * direction = position + x * right + y * up. A scale of 0 along z does no harm.
    const Vector3 right = LocalToWorldMatrix().MultiplyVector(Vector3::Right());
    const Vector3 up = LocalToWorldMatrix().MultiplyVector(Vector3::Up());
    const Vector3 normal = Cross(right, up);
    const Vector3 offset = ray.origin - Position();
    // Zero when the ray runs along the plane, or when a scale of 0 along x or y has flattened the
    // rectangle; the equations then have no single solution.
    const float facing = Dot(ray.direction, normal);
    // The quotient is -t, so a positive one means that the plane is met behind the camera. Without
    // a camera the plane may lie on either side.
    if (facing == 0 || (camera && Dot(offset, normal) / facing > 0)) {
        return std::nullopt;
    }
    // Cramer's rule, with `facing` as the determinant. For unit axes, a ray along z and an offset
    // of (3, 4, 0), it gives the point (3, 4).
    return Vector2{Dot(ray.direction, Cross(offset, up)), Dot(ray.direction, Cross(right, offset))} / facing;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> point = ScreenPointToLocalPoint(screenPoint, camera);
    // A negative size only mirrors the rectangle.
    return point && Base::Rect::FromMinMax(Min(rect_.Min(), rect_.Max()), Max(rect_.Min(), rect_.Max()))
                        .Contains(*point);
}

void RectTransform::OnWorldPoseInvalidated() {
    if (const Ref<Graphic> graphic = Owner().GetComponent<Graphic>()) {
        CanvasIndex::ForgetBox(*graphic);
    }
}

void RectTransform::OnParentChanged() {
    CanvasGroup::NotifyListenersOf(Owner());
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    field = value;
    Follow();
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const auto* above = parent ? dynamic_cast<const RectTransform*>(&parent->GetTransform()) : nullptr;
    // Without a parent rectangle the anchors fall on the parent's origin, and the size is the size
    // delta alone.
    return above ? above->rect_ : Base::Rect{};
}

Vector2 RectTransform::AnchorPoint(const Base::Rect& parent) const {
    // The pivot picks a point between the anchors: with anchors 0.25 and 0.75, pivot 0.5 and a
    // parent that starts at -200 and is 400 wide, it is 0.
    return parent.Min() + Scale(parent.Size(), anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_));
}

void RectTransform::Follow() {
    // If the own rectangle is unchanged, so is the layout of the children, and the walk ends here.
    if (!FollowParent() || Owner().Children().empty()) {
        return;
    }
    // Parents first and children in their order, through an explicit stack, since content chooses how deep
    // a tree goes.
    Base::SmallStack<Ref<RectTransform>> pending;
    const auto pushChildren = [&pending](const RectTransform& parent) {
        const std::span<const Ref<SceneObject>> children = parent.Owner().Children();
        // Pushed in reverse, so that the first child is popped first. A child without a
        // RectTransform is passed over with its subtree, whose rectangles do not depend on this
        // one.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (auto* below = dynamic_cast<RectTransform*>(&(*child)->GetTransform())) {
                pending.Push(below);
            }
        }
    };
    pushChildren(*this);
    while (!pending.Empty()) {
        RectTransform& below = *pending.Pop();
        // Goes deeper just where a rectangle changed, which spares unaffected branches.
        if (below.FollowParent()) {
            pushChildren(below);
        }
    }
}

bool RectTransform::FollowParent() {
    const Base::Rect parent = ParentRect();
    const Vector2 position = AnchorPoint(parent) + anchoredPosition_;
    if (const Vector3 old = LocalPosition(); old.x != position.x || old.y != position.y) {
        // Calls the base version, because the override would derive `anchoredPosition_` anew. The
        // z coordinate is not part of the layout and is kept.
        Transform::SetLocalPosition(ToVector3(position, old.z));
    }

    // A parent width of 400 with anchors 0.25 and 0.75 and a size delta of -20 gives 180; with
    // pivot 0.5 the rectangle runs from -90 to 90 around the local origin.
    const Vector2 size = Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Base::Rect rect = Base::Rect::FromPositionSize(-Scale(size, pivot_), size);
    // Stores the new rectangle and compares the old one with it. A mere move returns false, as
    // children are placed relative to this object and go along with it.
    if (std::exchange(rect_, rect) == rect) {
        return false;
    }
    if (const Ref<Graphic> graphic = Owner().GetComponent<Graphic>()) {
        CanvasIndex::ForgetBox(*graphic);
        graphic->MarkForRebuild();
    }
    return true;
}

} // namespace Engine
