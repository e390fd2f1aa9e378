/*
 * Gives each target a number from a counter shared by all targets, once and on first need.
 */
#include "render/scene/occlusion_target.h"

#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"

namespace Quarlow::G7::Render::OcclusionTransparent {

Description<Target> Target::Describe() {
    return Engine::Declare<Target, Component>("Quarlow.G7.Render.OcclusionTransparent.Target")
        .Field("collider", &Target::collider);
}

int Target::ID() {
    static int count = 0;
    // Zero means not yet numbered; the counter only grows, so no number is given out twice.
    if (id_ == 0) {
        id_ = ++count;
    }
    return id_;
}

} // namespace Quarlow::G7::Render::OcclusionTransparent
