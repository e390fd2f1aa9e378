#include "ui/manager/frame_data.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<FrameDataBehaviour> FrameDataBehaviour::Describe() {
    return Engine::Declare<FrameDataBehaviour, Component>("Quarlow.FrameDataBehaviour");
}

void FrameDataBehaviour::AddChild(Ref<SceneObject> child) {
    ++entries_[child ? child : Ref<SceneObject>()];
    ++count_;
}

bool FrameDataBehaviour::RemoveChild(Ref<SceneObject> child) {
    if (!child && !entries_.contains(Ref<SceneObject>())) {
        // The entries of objects destroyed since they were put in join those of null, all at once, so that
        // removals of many of them cost one pass.
        std::size_t dead = 0;
        std::erase_if(entries_,
                      [&dead](const auto& entry) { return !entry.first && (dead += entry.second, true); });
        if (dead > 0) {
            entries_.emplace(Ref<SceneObject>(), dead);
        }
    }
    const auto found = entries_.find(child ? child : Ref<SceneObject>());
    if (found == entries_.end()) {
        return false;
    }
    if (--found->second == 0) {
        entries_.erase(found);
    }
    --count_;
    return true;
}

Description<FrameMargin> FrameMargin::Describe() {
    return Engine::Declare<FrameMargin, Component>("Quarlow.FrameMargin")
        .Field("upMargin", &FrameMargin::upMargin)
        .Field("downMargin", &FrameMargin::downMargin)
        .Field("leftMargin", &FrameMargin::leftMargin)
        .Field("rightMargin", &FrameMargin::rightMargin);
}

} // namespace Quarlow
