#pragma once

#include "core/vocabulary.h"

namespace Quarlow::G7::UI {

/// A tester's tool that hides a part of the UI by swapping its materials, so that it still works. It covers
/// renderers, images and plain texts, active or not. Main thread only.
/// A material that fails to load is the loader's error, in the app log under "Assets"; nothing raises.
class GMUIControl {
public:
    /// Does nothing without the material "HiddenUI", which stays loaded while anything is remembered. Hiding
    /// twice is as hiding once.
    static void HideUI(SceneObject& root);
    /// Leaves alone what is not hidden.
    static void ShowUI(SceneObject& root);
    /// Forgets the destroyed components.
    static void Check();
    /// Forgets all, without showing them.
    static void Destroy();
};

} // namespace Quarlow::G7::UI
