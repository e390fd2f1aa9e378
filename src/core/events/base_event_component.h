#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::Common {

/// The base of every component that owns event objects.
class BaseEventComponent : public Component {
public:
    static Description<BaseEventComponent> Describe();

    /// Every subclass overrides it to clear each of its events; this version only logs an error. It may be
    /// called more than once.
    virtual void ClearAllEvents();

    /// An override must clear the events too.
    void OnDestroy() override { ClearAllEvents(); }
};

} // namespace Quarlow::Common
