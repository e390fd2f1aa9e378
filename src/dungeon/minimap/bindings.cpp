/*
 * Registers the minimap component for Lua scripts under its full dotted name, with its methods and
 * its properties. Scripts get hold of one through GetMiniMap, load a map with Init, and can then
 * reveal ground, draw the pictures, move markers and switch views.
 */
#include "dungeon/minimap/mini_map.h"
#include "dungeon/minimap/registration.h"
#include "engine/scene/scene_object.h"
#include "lua/registry.h"

namespace Quarlow {

void BindMiniMap(Scripting::Registry& registry) {
    using G7::Scene::MiniMap::MiniMap;
    using Scripting::Select;
    // The strings are what scripts see, so a method renamed in C++ keeps its script name until its
    // string changes too. SetCenter is bound twice under one name, and Select picks the overload
    // for each, because a bare &MiniMap::SetCenter would be ambiguous. RowColRatio is the one
    // property bound with a setter.
    registry.Class<MiniMap>("Quarlow.G7.Scene.MiniMap.MiniMap")
        .Static<&MiniMap::GetMiniMap>("GetMiniMap")
        .Method<&MiniMap::Init>("Init")
        .Method<&MiniMap::InitSprite>("InitSprite")
        .Method<&MiniMap::InitTemplate>("InitTemplate")
        .Method<&MiniMap::InitNavImage>("InitNavImage")
        .Method<&MiniMap::InitWafFog>("InitWafFog")
        .Method<&MiniMap::InitDynamicGround>("InitDynamicGround")
        .Method<&MiniMap::GenerateMiniMap>("GenerateMiniMap")
        .Method<&MiniMap::SetMiniMapRT>("SetMiniMapRT")
        .Method<&MiniMap::SetDynamicGround>("SetDynamicGround")
        .Method<&MiniMap::AddObject>("AddObject")
        .Method<&MiniMap::RemoveObject>("RemoveObject")
        .Method<&MiniMap::MoveObject>("MoveObject")
        .Method<&MiniMap::SetObjectInOrOutFog>("SetObjectInOrOutFog")
        .Method<&MiniMap::HandleObjectVisible>("HandleObjectVisible")
        .Method<&MiniMap::HandleAllObjectVisible>("HandleAllObjectVisible")
        .Method<&MiniMap::MoveActor>("MoveActor")
        .Method<&MiniMap::SetSmall>("SetSmall")
        .Method<&MiniMap::SetFullScreen>("SetFullScreen")
        .Method<&MiniMap::SetVisibleSize>("SetVisibleSize")
        .Method<Select<void(float, float)>(&MiniMap::SetCenter)>("SetCenter")
        .Method<Select<void(float, float, float, float)>(&MiniMap::SetCenter)>("SetCenter")
        .Property<&MiniMap::RowColRatio, &MiniMap::SetRowColRatio>("RowColRatio")
        .Property<&MiniMap::IsFullScreen>("IsFullScreen")
        .Property<&MiniMap::SmallSize>("SmallSize")
        .Property<&MiniMap::FullScreenSize>("FullScreenSize")
        .Property<&MiniMap::RowColCountInSmall>("RowColCountInSmall")
        .Property<&MiniMap::GroundRowColCount>("GroundRowColCount")
        .Property<&MiniMap::GroundRowCount>("GroundRowCount")
        .Property<&MiniMap::GroundColCount>("GroundColCount");
}

} // namespace Quarlow
