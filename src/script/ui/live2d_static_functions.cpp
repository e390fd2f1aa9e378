/*
 * Binds the script functions that show and drive Live2D figures. A script first adds a figure to a
 * scene object's loader and gets a handle, then passes the object and that handle to the other
 * calls. Apart from the release, which goes to the loader itself, those look the figure up afresh
 * through FigureOf, many of them by way of Forward, which turns a member function of UILive2D into
 * a free function that the registry can bind.
 */
#include "script/common/target.h"
#include "script/ui/registration.h"
#include "ui/figures/live2d_loader_behaviour.h"

namespace Quarlow::Lua {
namespace {

using namespace Quarlow::UI::Live2D;

using Loader = Target<Live2DLoaderBehaviour>;
using StrictLoader = StrictTarget<Live2DLoaderBehaviour>;
using Name = const std::string&;

// Folds two failures into one null, a missing loader and a missing figure, so that callers need a
// single test.
Ref<UILive2D> FigureOf(Loader loader, ContentHandle handle) {
    return loader ? loader->GetUILive2D(handle) : nullptr;
}

/// Calls a method of the figure with that handle. Without such a figure the result is zero or nil.
template <class Host, auto Method, class... Arguments>
auto Forward(Host loader, ContentHandle handle, Arguments... arguments) {
    using Result = std::invoke_result_t<decltype(Method), UILive2D&, Arguments...>;
    const Ref<UILive2D> figure = FigureOf(loader, handle);
    // For a void method Result() is a void expression, so both arms agree in type and one template
    // serves setters and getters.
    return figure ? std::invoke(Method, *figure, arguments...) : Result();
}

ContentHandle AddLive2D(Loader loader, Name bundle, Name asset, float scale, bool isAsync) {
    // HasObject is tested rather than the loader, since GetOrAdd supplies a missing one. Testing
    // the loader would refuse an object's first figure. 0 stands for no object.
    return loader.HasObject() ? loader.GetOrAdd().Load(bundle, asset, scale, isAsync) : 0;
}

float GetOpacity(Loader loader, ContentHandle handle) {
    const Ref<UILive2D> figure = FigureOf(loader, handle);
    // A missing figure counts as fully opaque, where Forward would answer 0.
    return figure ? figure->GetOpacity() : 1;
}

void SetColorTint(Loader loader, ContentHandle handle, float r, float g, float b, float a) {
    Forward<Loader, &UILive2D::SetColorTint>(loader, handle, Color{r, g, b, a});
}

auto GetColorTint(Loader loader, ContentHandle handle) {
    const Ref<UILive2D> figure = FigureOf(loader, handle);
    // Numbers is applied after the choice, so a missing figure still yields the components of
    // white.
    return Numbers(figure ? figure->GetColorTint() : Color::White());
}

} // namespace

void BindFigureFunctions(Scripting::Registry& registry) {
    // The types listed after a method are Forward's Arguments. They fix the bound signature, and
    // Name keeps text as a reference.
    registry.Class("Quarlow.Lua.UI.Live2DStaticFunctions")
        .Static<&AddLive2D>("AddLive2D")
        .Static("Release",
                [](Loader loader, ContentHandle handle) { loader.Call(&ContentHost::Release, handle); })
        .Static<&Forward<StrictLoader, &UILive2D::L2dSceneObject>>("GetLive2DSceneObject")
        .Static<&Forward<Loader, &UILive2D::SetOpacity, float>>("SetOpacity")
        .Static<&GetOpacity>("GetOpacity")
        .Static<&SetColorTint>("SetColorTint")
        .Static<&GetColorTint>("GetColotTint") // Scripts call it by this spelling.
        .Static<&Forward<Loader, &UILive2D::PlayLive2DAnimation, Name>>("PlayLive2DAnimation")
        .Static<&Forward<Loader, &UILive2D::SetLive2DAnimatorTrigger, Name>>("SetLive2DAnimatorTrigger")
        .Static<&Forward<Loader, &UILive2D::SetLive2DAnimatorBool, Name, bool>>("SetLive2DAnimatorBool")
        .Static<&Forward<Loader, &UILive2D::SetLive2DAnimatorFloat, Name, float>>("SetLive2DAnimatorFloat")
        .Static<&Forward<Loader, &UILive2D::SetLive2DAnimatorInteger, Name, int>>("SetLive2DAnimatorInteger")
        .Static<&Forward<StrictLoader, &UILive2D::EnableLookAtMouse>>("EnableLookAtMouse")
        .Static<&Forward<StrictLoader, &UILive2D::DisableLookAtMouse>>("DisableLookAtMouse")
        .Static<
            &Forward<StrictLoader, &UILive2D::AddPointerDownListener, PointerEventDelegate, LuaTable, int>>(
            "AddPointerDownListener")
        .Static<&Forward<StrictLoader, &UILive2D::RemovePointerDownListener, HitAreaListeners::Handle>>(
            "RemovePointerDownListener")
        .Static<&Forward<StrictLoader, &UILive2D::SetRaycastHitsLength, int>>("SetRaycastHitsLength");
}

} // namespace Quarlow::Lua
