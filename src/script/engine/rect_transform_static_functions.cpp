/*
 * Registers script functions that read and write a RectTransform as plain numbers, with a place or
 * length on each axis given as an anchor fraction plus a pixel offset. Position and size calls
 * copy the four corner vectors into a Corners value, change the chosen axis there and place the
 * rect from the result. Anchors, offsets, pivot and similar values go straight to the matching
 * accessor. Accessor and axis are template arguments, so one body serves several registered names.
 * The three Bind functions add to one builder made in BindRectTransformFunctions.
 */
#include "engine/toolkit/layout/rect_transform.h"
#include "script/common/target.h"
#include "script/engine/registration.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::Lua {
namespace {

using Engine::RectTransform;
using Family = Scripting::ClassBuilder<void>;
using RectTarget = StrictTarget<RectTransform>;
using Axis = float Vector2::*;

// Member pointers let one body work on either axis, and as constants they can also be template
// arguments.
constexpr Axis kX = &Vector2::x;
constexpr Axis kY = &Vector2::y;

/// Scripts state a place or a length along one axis as a fraction of the parent plus some pixels.
using Measure = std::tuple<float, float>;

// A working copy: nothing reaches the rect until ApplyTo. The min corner is the position, and max
// minus min is the length, for the anchor part and the pixel part alike.
struct Corners {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 offsetMin;
    Vector2 offsetMax;

    static Corners Of(const RectTransform& rect) {
        return {rect.AnchorMin(), rect.AnchorMax(), rect.OffsetMin(), rect.OffsetMax()};
    }

    Measure Position(Axis axis) const { return {anchorMin.*axis, offsetMin.*axis}; }
    // Anchors 0.25 and 0.75 with offsets 10 and -20 give (0.5, -30): half the parent less 30
    // pixels.
    Measure Length(Axis axis) const {
        return {anchorMax.*axis - anchorMin.*axis, offsetMax.*axis - offsetMin.*axis};
    }

    /// Keeps the length.
    void SetPosition(Axis axis, float anchor, float offset) {
        // The max corner moves by the same amount as the min corner, so it must be updated before
        // the min is overwritten; afterwards the difference would be zero. With anchors 0.25 and
        // 0.75, a new anchor of 0 moves the max by -0.25 to 0.5.
        anchorMax.*axis += anchor - anchorMin.*axis;
        offsetMax.*axis += offset - offsetMin.*axis;
        anchorMin.*axis = anchor;
        offsetMin.*axis = offset;
    }

    /// Keeps the position.
    void SetLength(Axis axis, float anchor, float offset) {
        // The max corner is rebuilt from the fixed min corner, so all growth is on the max side.
        // An offset of 10 and a length of 100 pixels put the max offset at 110.
        anchorMax.*axis = anchorMin.*axis + anchor;
        offsetMax.*axis = offsetMin.*axis + offset;
    }

    void ApplyTo(RectTransform& rect) const { rect.Place(anchorMin, anchorMax, offsetMin, offsetMax); }
};

template <auto Getter>
auto GetVector(RectTarget rect) {
    return Numbers(rect.Read(Getter));
}

template <auto Setter>
void SetVector(RectTarget rect, float x, float y) {
    rect.Call(Setter, Vector2{x, y});
}

// The min pair comes first, matching the parameters of SetMinMax.
template <auto GetMin, auto GetMax>
auto GetMinMax(RectTarget rect) {
    return std::tuple_cat(GetVector<GetMin>(rect), GetVector<GetMax>(rect));
}

template <auto SetMin, auto SetMax>
void SetMinMax(RectTarget rect, float minX, float minY, float maxX, float maxY) {
    // These are two separate setter calls, so between them the new min stands beside the old max.
    // SetAnchorAndOffset hands everything over in a single call instead.
    SetVector<SetMin>(rect, minX, minY);
    SetVector<SetMax>(rect, maxX, maxY);
}

template <auto Getter, Axis Along>
Measure GetMeasure(RectTarget rect) {
    // The snapshot is taken through the target, and std::invoke then runs the chosen Corners
    // method on it, which may be Position or Length.
    return std::invoke(Getter, rect.Read(&Corners::Of), Along);
}

template <auto Setter, Axis Along>
void SetMeasure(RectTarget rect, float anchor, float offset) {
    // Without a rect nothing happens. Otherwise this is a read, change and write of all four
    // vectors, which carries the other axis through unchanged.
    if (rect) {
        Corners corners = Corners::Of(*rect);
        std::invoke(Setter, corners, Along, anchor, offset);
        corners.ApplyTo(*rect);
    }
}

// Results are grouped by axis: anchorX, offsetX, anchorY, offsetY. GetMinMax groups by corner
// instead, so the two layouts must not be mixed up.
template <auto Getter>
auto GetMeasures(RectTarget rect) {
    return std::tuple_cat(GetMeasure<Getter, kX>(rect), GetMeasure<Getter, kY>(rect));
}

template <auto Setter>
void SetMeasures(RectTarget rect, float anchorX, float offsetX, float anchorY, float offsetY) {
    if (rect) {
        Corners corners = Corners::Of(*rect);
        // Both axes change in the same copy, so the rect is placed once. They touch different
        // components, so neither call affects the other.
        std::invoke(Setter, corners, kX, anchorX, offsetX);
        std::invoke(Setter, corners, kY, anchorY, offsetY);
        corners.ApplyTo(*rect);
    }
}

// These names are both registered directly and called from the lambdas further down.
constexpr auto GetAnchor = &GetMinMax<&RectTransform::AnchorMin, &RectTransform::AnchorMax>;
constexpr auto GetOffset = &GetMinMax<&RectTransform::OffsetMin, &RectTransform::OffsetMax>;
constexpr auto GetPosition = &GetMeasures<&Corners::Position>;
constexpr auto SetPosition = &SetMeasures<&Corners::SetPosition>;

void SetAnchorAndOffset(RectTarget rect, float anchorMinX, float anchorMinY, float anchorMaxX,
                        float anchorMaxY, float offsetMinX, float offsetMinY, float offsetMaxX,
                        float offsetMaxY) {
    if (rect) {
        rect->Place({anchorMinX, anchorMinY}, {anchorMaxX, anchorMaxY}, {offsetMinX, offsetMinY},
                    {offsetMaxX, offsetMaxY});
    }
}

// The move is relative, so repeated calls add up. Taking a reference lets the function be
// registered as it stands and also be passed to a target's Call.
void TranslatePixels(RectTransform& rect, float x, float y) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{x, y});
}

void SetParent(RectTarget rect, Ref<SceneObject> parent) {
    // A null parent leaves the object where it is; it does not detach it.
    if (rect && parent) {
        rect->Owner().SetParent(parent);
    }
}

void SetZRotation(RectTarget rect, float beginX, float beginY, float endX, float endY) {
    // Both pairs are directions from the origin, not two points on a line: the angle is the turn
    // from the first to the second, a quarter turn between (1, 0) and (0, 1). The x and y angles
    // are set to 0 along with it.
    const float angle = SignedAngle(Vector2{beginX, beginY}, Vector2{endX, endY});
    rect.Call(&RectTransform::SetLocalEulerAngles, Vector3{0, 0, angle});
}

void BindFields(Family& family) {
    // GetAnchorAndOffset returns eight numbers, anchors before offsets, in the order
    // SetAnchorAndOffset takes them.
    family
        .Static("GetRectSize",
                [](RectTarget rect) { return Numbers(rect.Read(&RectTransform::Rect).Size()); })
        .Static<&GetVector<&RectTransform::SizeDelta>>("GetDeltaSize")
        .Static<&SetVector<&RectTransform::SetSizeDelta>>("SetDeltaSize")
        .Static<&GetVector<&RectTransform::AnchoredPosition>>("GetAnchoredPosition")
        .Static<&SetVector<&RectTransform::SetAnchoredPosition>>("SetAnchoredPosition")
        .Static<&GetVector<&RectTransform::Pivot>>("GetPivotPosition")
        .Static<&SetVector<&RectTransform::SetPivot>>("SetPivotPosition")
        .Static<GetAnchor>("GetAnchor")
        .Static<&SetMinMax<&RectTransform::SetAnchorMin, &RectTransform::SetAnchorMax>>("SetAnchor")
        .Static<GetOffset>("GetOffset")
        .Static<&SetMinMax<&RectTransform::SetOffsetMin, &RectTransform::SetOffsetMax>>("SetOffset")
        .Static("GetAnchorAndOffset",
                [](RectTarget rect) { return std::tuple_cat(GetAnchor(rect), GetOffset(rect)); })
        .Static<&SetAnchorAndOffset>("SetAnchorAndOffset");
}

void BindPosition(Family& family) {
    // Names registered twice are overloads for different receivers. The RectTransform version of
    // GetPosition and SetPosition wraps the owner in a RectTarget, so both versions run the same
    // code.
    family.Static<GetPosition>("GetPosition")
        .Static("GetPosition", [](RectTransform& rect) { return GetPosition(RectTarget(rect.Owner())); })
        .Static<SetPosition>("SetPosition")
        .Static("SetPosition",
                [](RectTransform& rect, float anchorX, float offsetX, float anchorY, float offsetY) {
                    SetPosition(RectTarget(rect.Owner()), anchorX, offsetX, anchorY, offsetY);
                })
        .Static<&GetMeasure<&Corners::Position, kX>>("GetXPosition")
        .Static<&SetMeasure<&Corners::SetPosition, kX>>("SetXPosition")
        .Static<&GetMeasure<&Corners::Position, kY>>("GetYPosition")
        .Static<&SetMeasure<&Corners::SetPosition, kY>>("SetYPosition")
        .Static("TranslatePixels",
                [](RectTarget rect, float x, float y) { rect.Call(&TranslatePixels, x, y); })
        .Static<&TranslatePixels>("TranslatePixels")
        .Static(
            "GetScreenPosition",
            [](RectTransform& rect) { return Numbers(UI::UIManager::WorldToScreenPoint(rect.Position())); })
        .Static<&SetParent>("SetParent")
        .Static<&SetZRotation>("SetZRotation");
}

void BindSize(Family& family) {
    // Width and height use the same Corners methods as the full size, restricted to one axis, so
    // the min corner stays fixed here too.
    family.Static<&GetMeasures<&Corners::Length>>("GetSize")
        .Static<&SetMeasures<&Corners::SetLength>>("SetSize")
        .Static<&GetMeasure<&Corners::Length, kX>>("GetWidth")
        .Static<&SetMeasure<&Corners::SetLength, kX>>("SetWidth")
        .Static<&GetMeasure<&Corners::Length, kY>>("GetHeight")
        .Static<&SetMeasure<&Corners::SetLength, kY>>("SetHeight");
}

} // namespace

void BindRectTransformFunctions(Scripting::Registry& registry) {
    Family family = registry.Class("Quarlow.Lua.RectTransformStaticFunctions");
    BindFields(family);
    BindPosition(family);
    BindSize(family);
}

} // namespace Quarlow::Lua
