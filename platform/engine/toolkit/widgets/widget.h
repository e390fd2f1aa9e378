#pragma once

#include "base/signal.h"
#include "engine/toolkit/input/event_handlers.h"

namespace Engine {

/// The base of the plain controls. They keep a value and report its changes, whoever made them; they have no
/// pressed or disabled look.
class Widget : public Component {
public:
    static Description<Widget> Describe();

    /// Whether it is running, and both its own flag and the canvas groups above it allow input.
    bool TakesInput() const;

    bool interactable = true;
};

} // namespace Engine
