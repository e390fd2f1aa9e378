#pragma once

#include "base/enum_names.h"
#include "core/vocabulary.h"

namespace Quarlow::UI::UIWrap {

class MirvSelectable;

/// Flags. `Explicit` counts only on its own.
enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

constexpr auto EnumNames(NavigationMode) {
    using enum NavigationMode;
    return Enumerators<None, Horizontal, Vertical, Automatic, Explicit>();
}

/// Where the arrow keys lead from a selectable.
struct MirvNavigation {
    static Description<MirvNavigation> Describe();

    /// A destroyed neighbour equals none.
    bool operator==(const MirvNavigation& other) const;

    NavigationMode mode = NavigationMode::Automatic;
    /// For `Explicit`.
    Ref<MirvSelectable> selectOnUp;
    Ref<MirvSelectable> selectOnDown;
    Ref<MirvSelectable> selectOnLeft;
    Ref<MirvSelectable> selectOnRight;
};

} // namespace Quarlow::UI::UIWrap
