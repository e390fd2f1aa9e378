#include "ui/manager/frame_data.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<FrameDataBehaviour> FrameDataBehaviour::Describe() {
    return Engine::Declare<FrameDataBehaviour, Component>("Quarlow.FrameDataBehaviour");
}

Description<FrameMargin> FrameMargin::Describe() {
    return Engine::Declare<FrameMargin, Component>("Quarlow.FrameMargin")
        .Field("upMargin", &FrameMargin::upMargin)
        .Field("downMargin", &FrameMargin::downMargin)
        .Field("leftMargin", &FrameMargin::leftMargin)
        .Field("rightMargin", &FrameMargin::rightMargin);
}

} // namespace Quarlow
