/*
 * Gives scripts the opacity and raycast blocking of an object's canvas group, and the switching of
 * its soft mask. Reads without a group answer as if it were opaque and blocking.
 */
#include "core/log/log.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/canvas/soft_mask.h"
#include "script/common/target.h"
#include "script/engine/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::CanvasGroup;

/// An opaque object needs no group, so it gets none. Scripts pass a third argument, which means nothing.
void SetObjectAlpha(Target<CanvasGroup> group, float alpha) {
    if (alpha >= 1) {
        // Values above 1 are written as 1, and only to a group that exists already.
        group.Call(&CanvasGroup::SetAlpha, 1);
    } else if (group.HasObject()) {
        // A negative alpha becomes 0, and so does NaN, since it fails both comparisons.
        group.GetOrAdd().SetAlpha(alpha > std::numeric_limits<float>::denorm_min() ? alpha : 0);
    }
}

// A null object raises while the target is being made, so the warning is only for an object
// without the mask.
void SetSoftMaskActive(StrictTarget<Engine::SoftMask> mask, bool active) {
    if (mask) {
        mask->SetEnabled(active);
    } else {
        Log::LogWarning("SoftMaskStaticFunctions", "没有softmask脚本");
    }
}

} // namespace

void BindCanvasGroupFunctions(Scripting::Registry& registry) {
    using Group = StrictTarget<CanvasGroup>;
    // Scripts call it by this spelling.
    registry.Class("Quarlow.Lua.CanvasGroupStaticFunction")
        .Static("GetBlocksRaycasts",
                [](Group group) { return group.Read(&CanvasGroup::BlocksRaycasts, true); })
        .Static("SetBlocksRaycasts", [](Group group, bool flag) { group.GetOrAdd().SetBlocksRaycasts(flag); })
        .Static("GetObjectAlpha",
                [](Target<CanvasGroup> group) { return group.Read(&CanvasGroup::Alpha, 1); })
        .Static<&SetObjectAlpha>("SetObjectAlpha");

    registry.Class("Quarlow.Lua.SoftMaskStaticFunctions").Static<&SetSoftMaskActive>("SetSoftMaskActive");
}

} // namespace Quarlow::Lua
