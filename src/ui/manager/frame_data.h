#pragma once

#include "core/vocabulary.h"
#include "engine/scene/scene_object.h"

#include <cstddef>
#include <unordered_map>

namespace Quarlow {

/// The objects that scripts have put into a frame, each as many times as it was put in. Only their number is
/// read, so each object's entries are counted, and one leaves without a search.
class FrameDataBehaviour : public Component {
public:
    static Description<FrameDataBehaviour> Describe();

    std::size_t ChildCount() const { return count_; }
    void AddChild(Ref<SceneObject> child);
    /// Takes out one entry of the child. A destroyed child, or null, takes out an entry of one that has been
    /// destroyed, or was null when put in. Returns whether there was one.
    bool RemoveChild(Ref<SceneObject> child);

private:
    /// The entries of each object by its reference; those of destroyed objects, once found, under null.
    std::unordered_map<Ref<SceneObject>, std::size_t> entries_;
    std::size_t count_ = 0;
};

/// The room that scripts leave inside a frame, in canvas units.
class FrameMargin : public Component {
public:
    static Description<FrameMargin> Describe();

    int upMargin = 0;
    int downMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;
};

} // namespace Quarlow
