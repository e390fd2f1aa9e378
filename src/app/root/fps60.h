#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// On a phone, lifts the target frame rate out of the display's way: to 300, whatever its name says.
class FPS60 : public Component {
public:
    static Description<FPS60> Describe();

private:
    void OnWake() override;
};

} // namespace Quarlow
