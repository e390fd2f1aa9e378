/*
 * Gives scripts their way to the UI events: listener functions on the Lua class of
 * EventTriggerHelper, and the two event fields of VideoLoaderBehaviour. Each BindListeners call
 * pairs a front end from the helper with the stem of its script names. The calls don't depend on
 * one another, so their order is free once `helper` exists.
 */
#include "ui/events/registration.h"

#include "lua/registry.h"
#include "ui/events/event_trigger_helper.h"

namespace Quarlow::UI {

void BindEvents(Scripting::Registry& registry) {
    using Common::BindListeners;
    using Helper = EventTriggerHelper;
    auto helper = registry.Class(Helper::kLuaName);

    // The string and the front end are matched by hand. A wrong pair still compiles, and scripts
    // would then listen to a different event than the name says.
    BindListeners<Helper::PointerDown>(helper, "PointerDown");
    BindListeners<Helper::PointerMove>(helper, "PointerMove");
    BindListeners<Helper::PointerUp>(helper, "PointerUp");
    BindListeners<Helper::PointerCancel>(helper, "PointerCancel");
    BindListeners<Helper::PointerClick>(helper, "PointerClick");
    BindListeners<Helper::PointerEnter>(helper, "PointerEnter");
    BindListeners<Helper::PointerExit>(helper, "PointerExit");
    BindListeners<Helper::BeginLongPress>(helper, "BeginLongPress");
    BindListeners<Helper::LongPress>(helper, "LongPress");
    BindListeners<Helper::EndLongPress>(helper, "EndLongPress");
    BindListeners<Helper::CancelLongPress>(helper, "CancelLongPress");
    BindListeners<Helper::BeginDrag>(helper, "BeginDrag");
    BindListeners<Helper::Drag>(helper, "Drag");
    BindListeners<Helper::EndDrag>(helper, "EndDrag");
    BindListeners<Helper::CancelDrag>(helper, "CancelDrag");
    BindListeners<Helper::BeginZoom>(helper, "BeginZoom");
    BindListeners<Helper::Zoom>(helper, "Zoom");
    BindListeners<Helper::EndZoom>(helper, "EndZoom");
    BindListeners<Helper::CancelZoom>(helper, "CancelZoom");

    BindListeners<Helper::Update>(helper, "Update");
    BindListeners<Helper::LateUpdate>(helper, "LateUpdate");
    BindListeners<Helper::DestroyWindow>(helper, "DestroyWindow");
    BindListeners<Helper::Drop>(helper, "Drop");
    BindListeners<Helper::InputFieldValueChanged>(helper, "InputFieldValueChanged");
    BindListeners<Helper::InputFieldEditEnd>(helper, "InputFieldEditEnd");
    BindListeners<Helper::ScrollBarValueChanged>(helper, "ScrollBarValueChanged");
    BindListeners<Helper::ClickLink>(helper, "ClickLink");
    BindListeners<Helper::VideoPlayEnd>(helper, "VideoPlayEnd");
    // Static takes the complete script name, whereas BindListeners takes just the stem.
    helper.Static<&Helper::VideoPrepared::AddLua>("AddVideoPreparedListener"); // It has no counterpart.

    // These front ends wrap events that belong to no object. Three of the six events in
    // GlobalUIEvent get a name here.
    BindListeners<Helper::GlobalPointerWillDown>(helper, "GlobalPointerWillDown");
    BindListeners<Helper::GlobalPointerWillUp>(helper, "GlobalPointerWillUp");
    BindListeners<Helper::GlobalPointerDidClick>(helper, "GlobalPointerDidClick");

    // The fields bind the shared pointers, not the accessors that return references. A script that
    // keeps one therefore holds a live event after the component is destroyed, though OnDestroy
    // has by then cleared its listeners.
    registry.Class<VideoLoaderBehaviour>("Quarlow.VideoLoaderBehaviour")
        .Field<&VideoLoaderBehaviour::videoPlayEndEvent>("VideoPlayEndEvent")
        .Field<&VideoLoaderBehaviour::videoPreparedEvent>("VideoPreparedEvent");
}

} // namespace Quarlow::UI
