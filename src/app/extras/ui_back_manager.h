#pragma once

#include "core/vocabulary.h"

namespace Quarlow {

/// The scripts' handle on the backdrop of modal windows. Before `Init`, or when the object lacks the
/// component that a member needs, the member does nothing. Main thread only.
class UIBackManager {
public:
    /// `uiBack` carries a `UIBackSwitch` and an animator. It starts hidden.
    static void Init(Ref<SceneObject> uiBack, float xScale, float yScale, float zScale);

    /// A backdrop that shows already, or was closed in this very frame, also plays its switch transition: one
    /// modal window is replacing another.
    static void SetUIBackActive(bool flag);
    static void SwitchToNext();
    static void SetUIModalBackColor(int colorIndex);
    /// Has no effect; scripts call it all the same.
    static void SetState(int /*flag*/) {}
};

} // namespace Quarlow
