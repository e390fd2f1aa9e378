#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Keeps the Gaussian blur of the camera "Main" on while any of these runs. The camera's chain must hold that
/// effect already.
class UISceneBlurSwitch : public Component {
public:
    static Description<UISceneBlurSwitch> Describe();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline int count_ = 0;
};

namespace G7::UI {

/// The same for the UI camera's blur by stencil.
class UIBackBlurSwitch : public Component {
public:
    static Description<UIBackBlurSwitch> Describe();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline int count_ = 0;
};

} // namespace G7::UI
} // namespace Quarlow
