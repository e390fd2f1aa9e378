#pragma once

#include "core/vocabulary.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace Quarlow {

/// The objects that scripts have put into a frame.
class FrameDataBehaviour : public Component {
public:
    static Description<FrameDataBehaviour> Describe();

    std::vector<Ref<SceneObject>> childList;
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
