#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow {

/// Goes on a scene's root. As it dies it drops every listener in its tree, also on objects that never woke,
/// so that a dead scene holds no Lua function.
class BaseRootBehaviour : public Component {
public:
    static Description<BaseRootBehaviour> Describe();

private:
    void OnDestroy() override;
};

} // namespace Quarlow
