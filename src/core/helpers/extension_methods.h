#pragma once

#include "base/math/rect.h"
#include "core/helpers/thread_safe_random.h"
#include "core/vocabulary.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

/// Small operations on lists, vectors and rectangles. Any thread.
namespace Quarlow::Common::ExtensionMethods {

/// Draws from the calling thread's generator.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (int count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
        std::ranges::iter_swap(first + ThreadSafeRandom::ThisThreadsRandom().Next(count),
                               first + (count - 1));
    }
}

/// The squared distance, wrapped to 32 bits.
constexpr int Dist2(Vector2Int lhs, Vector2Int rhs) {
    const std::uint32_t dx = static_cast<std::uint32_t>(lhs.x) - static_cast<std::uint32_t>(rhs.x);
    const std::uint32_t dy = static_cast<std::uint32_t>(lhs.y) - static_cast<std::uint32_t>(rhs.y);
    return static_cast<int>(dx * dx + dy * dy);
}

/// Borders included.
constexpr bool Contains(const RectInt& outer, const RectInt& inner) {
    return inner.x >= outer.x && inner.XMax() <= outer.XMax() && inner.y >= outer.y &&
           inner.YMax() <= outer.YMax();
}

/// Rectangles that only touch do not overlap.
constexpr bool Overlap(const RectInt& lhs, const RectInt& rhs) {
    return lhs.x < rhs.XMax() && rhs.x < lhs.XMax() && lhs.y < rhs.YMax() && rhs.y < lhs.YMax();
}

/// Axis by axis.
constexpr Vector2 Multiply(Vector2 lhs, Vector2 rhs) {
    return Scale(lhs, rhs);
}
constexpr Vector3 Multiply(Vector3 lhs, Vector3 rhs) {
    return Scale(lhs, rhs);
}
constexpr Vector2 DividedBy(Vector2 lhs, Vector2 rhs) {
    return {lhs.x / rhs.x, lhs.y / rhs.y};
}
constexpr Vector3 DividedBy(Vector3 lhs, Vector3 rhs) {
    return {lhs.x / rhs.x, lhs.y / rhs.y, lhs.z / rhs.z};
}

/// For a pointer to a list, or an optional one.
template <class MaybeList>
constexpr bool IsNullOrEmpty(const MaybeList& list) {
    return !list || std::ranges::empty(*list);
}

/// Of a scene object and its active descendants. Main thread only.
template <class T>
std::vector<Ref<T>> GetComponentListInSelfAndChildren(SceneObject& object) {
    return object.GetComponentsInChildren<T>();
}

template <class T>
std::vector<Ref<T>> GetComponentListInSelfAndChildren(const Component& component) {
    return GetComponentListInSelfAndChildren<T>(component.Owner());
}

} // namespace Quarlow::Common::ExtensionMethods
