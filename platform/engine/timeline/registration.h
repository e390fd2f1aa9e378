/*
 * Declares the calls that connect the timeline to the engine and to scripting.
 */
#pragma once

namespace Scripting {
class Registry;
}

namespace Engine {

void RegisterTimelineTypes();
void BindTimeline(Scripting::Registry& registry);
void AddTimelineSteps();

} // namespace Engine
