/*
 * Raises the `NullReference` behind a failed `Ref` access, with the target's type in the message.
 */
#include "engine/scene/ref.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/type_name.h"

namespace Engine {

void ThrowNullReference(const std::type_info& pointerType) {
    std::string name = Base::ReadableName(pointerType);
    // Callers pass a pointer type; the message names the object.
    if (name.ends_with('*')) {
        name.pop_back();
    }
    throw NullReference(Format("the {0} is missing or has been destroyed", name));
}

} // namespace Engine
