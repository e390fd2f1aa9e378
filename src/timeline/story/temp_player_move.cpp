/*
 * Pushes a physics body sideways while a key is held. The body is looked up once in `OnStart`, so
 * the object must have a `Rigidbody` by then.
 */
#include "timeline/story/temp_player_move.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "engine/toolkit/input/input.h"

namespace Quarlow {

Description<TempPlayerMove> TempPlayerMove::Describe() {
    return Engine::Declare<TempPlayerMove, Component>("Quarlow.TempPlayerMove")
        .Field("speed", &TempPlayerMove::speed);
}

void TempPlayerMove::OnStart() {
    player_ = Owner().GetComponent<Engine::Rigidbody>();
}

void TempPlayerMove::OnFrame() {
    // Follows the object's own right, so the push turns with it. With both keys held, the two
    // forces cancel out.
    const Vector3 push = GetTransform().Right() * speed;
    if (Engine::Input::KeyHeld(Engine::KeyCode::D)) {
        player_->AddForce(push);
    }
    if (Engine::Input::KeyHeld(Engine::KeyCode::A)) {
        player_->AddForce(-push);
    }
}

} // namespace Quarlow
