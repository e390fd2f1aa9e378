#pragma once

#include "engine/scene/tree_lookup.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class AnimationClip;

/// The components that the curves of an animator's clips drive, found once and kept while the hierarchy stays
/// as it is. A target that is missing, or has been destroyed, is looked for again in each frame.
class CurveTargets {
public:
    /// One for each curve of the clip, null where none is known. It stays in place while the clip lives.
    std::vector<Ref<Component>>& Of(const AnimationClip& clip);
    TreeLookup& Lookup() { return lookup_; }

private:
    struct Found {
        ObjectId clip;
        std::uint64_t version = 0;
        std::vector<Ref<Component>> targets;
    };

    TreeLookup lookup_;
    /// By the packed id of the clip.
    std::unordered_map<std::uint64_t, Found> byClip_;
    std::uint64_t version_ = SceneObject::HierarchyVersion();
};

} // namespace Engine
