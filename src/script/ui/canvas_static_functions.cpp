/*
 * Registers script functions that find or add a Canvas and change its sorting order and pixel
 * alignment. The adding functions reuse a component that is already present, and the others work
 * through a target.
 */
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/graphic_raycaster.h"
#include "script/common/target.h"
#include "script/ui/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::Canvas;

Ref<Canvas> AddCanvas(SceneObject& object) {
    return object.GetOrAddComponent<Canvas>();
}

Ref<Canvas> AddCanvasWithGraphicRaycaster(SceneObject& object) {
    // Each component is fetched or added on its own, so an object that has just one of them gains
    // the other. Only the canvas is returned.
    object.GetOrAddComponent<Engine::GraphicRaycaster>();
    return AddCanvas(object);
}

void SetCanvasPixelPerfect(StrictTarget<Canvas> canvas, bool pixelPerfect) {
    // The override is switched on even when pixelPerfect is false, so turning it off is an
    // explicit setting too.
    canvas.Write(&Canvas::overridePixelPerfect, true);
    canvas.Write(&Canvas::pixelPerfect, pixelPerfect);
}

} // namespace

void BindCanvasFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.UI.CanvasStaticFunctions")
        .Static<&ComponentOf<StrictTarget<Canvas>>>("GetCanvas")
        .Static<&AddCanvas>("AddCanvas")
        .Static<&AddCanvasWithGraphicRaycaster>("AddCanvasWithGraphicRaycaster")
        .Static<&SetCanvasPixelPerfect>("SetCanvasPixelPerfect")
        .Static("GetCanvasSortingOrder",
                [](Target<Canvas> canvas) { return canvas.Read(&Canvas::sortingOrder, -1); })
        .Static("SetCanvasSortingOrder",
                [](Target<Canvas> canvas, int order) { canvas.Write(&Canvas::sortingOrder, order); });
}

} // namespace Quarlow::Lua
