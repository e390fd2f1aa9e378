#include "engine/animation/curve_targets.h"

#include "engine/animation/animation_clip.h"

namespace Engine {

std::vector<Ref<Component>>& CurveTargets::Of(const AnimationClip& clip) {
    const std::uint64_t version = SceneObject::HierarchyVersion();
    if (version != version_) {
        // Those of clips that are gone; a clip that is being played lives.
        std::erase_if(byClip_,
                      [](const auto& entry) { return ObjectTable::Find(entry.second.clip) == nullptr; });
        version_ = version;
    }
    Found& found = byClip_[clip.Id().Packed()];
    if (found.version != version || found.clip != clip.Id()) {
        found.clip = clip.Id();
        found.version = version;
        found.targets.assign(clip.CurveCount(), nullptr);
    }
    return found.targets;
}

} // namespace Engine
