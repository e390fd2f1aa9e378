/*
 * Lets scripts read a frame's margins and maintain its list of children. Adding a child creates
 * the FrameDataBehaviour when needed, while counting and removing use only one that already
 * exists.
 */
#include "core/log/log.h"
#include "script/common/target.h"
#include "script/ui/registration.h"
#include "ui/manager/frame_data.h"

namespace Quarlow::Lua {
namespace {

using Frame = StrictTarget<FrameDataBehaviour>;

std::tuple<int, int, int, int> GetMargin(Target<FrameMargin> margin) {
    // The order is up, down, left, right, which scripts must follow when unpacking the results.
    return {margin.Read(&FrameMargin::upMargin), margin.Read(&FrameMargin::downMargin),
            margin.Read(&FrameMargin::leftMargin), margin.Read(&FrameMargin::rightMargin)};
}

int GetFrameChildCount(Frame frame) {
    // A frame without data counts as having no children.
    return frame ? static_cast<int>(frame->ChildCount()) : 0;
}

void AddFrameChild(Frame frame, Ref<SceneObject> child) {
    frame.GetOrAdd().AddChild(child);
}

void RemoveFrameChild(SceneObject& frame, Ref<SceneObject> child) {
    // The data is looked up, not added, since a frame without it holds no child to remove. That
    // case is logged as an error with the frame's name.
    const auto data = frame.GetComponent<FrameDataBehaviour>();
    if (!data) {
        Log::LogErrorFormat("FrameStaticFunctions",
                            "no FrameDataBehaviour on frame {0}, dont need RemoveFrameChild", frame.Name());
        return;
    }
    // A destroyed child arrives as null, and so removes a destroyed entry.
    data->RemoveChild(child);
}

} // namespace

void BindFrameFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.UI.FrameStaticFunctions")
        .Static<&GetMargin>("GetMargin")
        .Static<&GetFrameChildCount>("GetFrameChildCount")
        .Static<&AddFrameChild>("AddFrameChild")
        .Static<&RemoveFrameChild>("RemoveFrameChild");
}

} // namespace Quarlow::Lua
