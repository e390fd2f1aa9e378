/*
 * Exposes the two static share functions to Lua as `Quarlow.ShareHelper`; scripts depend on these
 * exact strings.
 */
#include "app/tools/registration.h"
#include "app/tools/share_helper.h"
#include "lua/registry.h"

namespace Quarlow {

void BindTools(Scripting::Registry& registry) {
    registry.Class("Quarlow.ShareHelper")
        .Static<&ShareHelper::ShareImage>("ShareImage")
        .Static<&ShareHelper::ShareFile>("ShareFile");
}

} // namespace Quarlow
