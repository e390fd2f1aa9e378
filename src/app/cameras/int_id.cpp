/*
 * Declares the component to the engine, with its private number as the field "id".
 */
#include "app/cameras/int_id.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<IntID> IntID::Describe() {
    return Engine::Declare<IntID, Component>("Quarlow.IntID").Field("id", &IntID::id_);
}

} // namespace Quarlow
