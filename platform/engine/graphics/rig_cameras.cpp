/*
 * Declares the stored settings of the virtual cameras, and gives the mixing camera access to its
 * weights by child index. The weight list may be shorter than `kMaxChildren`, and is brought to
 * full length by the first `SetWeight`.
 */
#include "engine/graphics/rig_cameras.h"

#include "base/errors.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<RigCamera> RigCamera::Describe() {
    return Declare<RigCamera, Component>("Engine.RigCamera").Field("priority", &RigCamera::priority);
}

Description<RigVirtualCamera> RigVirtualCamera::Describe() {
    return Declare<RigVirtualCamera, RigCamera>("Engine.RigVirtualCamera")
        .Field("fieldOfView", &RigVirtualCamera::fieldOfView);
}

Description<RigStateDrivenCamera> RigStateDrivenCamera::Describe() {
    return Declare<RigStateDrivenCamera, RigCamera>("Engine.RigStateDrivenCamera")
        .Field("defaultBlendDuration", &RigStateDrivenCamera::defaultBlendDuration);
}

Description<RigMixingCamera> RigMixingCamera::Describe() {
    return Declare<RigMixingCamera, RigCamera>("Engine.RigMixingCamera")
        .Field("weights", &RigMixingCamera::weights_);
}

float RigMixingCamera::Weight(int child) const {
    // The index is checked against the limit and not the list's length, so with two weights
    // stored, child 5 reads as 0 and child 8 raises.
    const std::size_t index = CheckIndex(child, kMaxChildren);
    return index < weights_.size() ? weights_[index] : 0;
}

void RigMixingCamera::SetWeight(int child, float weight) {
    // New places are filled with 0, and a loaded list that is longer than the limit is cut to it.
    weights_.resize(kMaxChildren);
    At(weights_, child) = weight;
}

} // namespace Engine
