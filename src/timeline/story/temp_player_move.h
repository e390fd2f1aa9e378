#pragma once

#include "core/vocabulary.h"
#include "engine/physics/rigidbody.h"

namespace Quarlow {

/// For trying a scene out: the keys "d" and "a" push its object's body to its right and left.
class TempPlayerMove final : public Component {
public:
    static Description<TempPlayerMove> Describe();

    /// The force of a push.
    float speed = 10;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Engine::Rigidbody> player_;
};

} // namespace Quarlow
