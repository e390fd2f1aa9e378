/*
 * Publishes the figure component to scripts: one read-write property and a set of methods, each
 * bound straight to a C++ member. Script calls therefore behave as C++ calls do, also while no
 * model has arrived.
 */
#include "ui/figures/registration.h"

#include "lua/registry.h"
#include "ui/figures/ui_live2d.h"

namespace Quarlow::UI {

void BindFigures(Scripting::Registry& registry) {
    using Live2D::UILive2D;
    // The quoted names are what scripts look up, so a C++ member can be renamed as long as its
    // string stays. The hit test by a caller's ray (`EnableClick` and its companions) is not bound
    // here.
    registry.Class<UILive2D>("Quarlow.UI.Live2D.UILive2D")
        .Property<&UILive2D::L2dSceneObject, &UILive2D::SetL2dSceneObject>("L2dSceneObject")
        .Method<&UILive2D::SetOpacity>("SetOpacity")
        .Method<&UILive2D::GetOpacity>("GetOpacity")
        .Method<&UILive2D::SetColorTint>("SetColorTint")
        .Method<&UILive2D::GetColorTint>("GetColorTint")
        .Method<&UILive2D::PlayLive2DAnimation>("PlayLive2DAnimation")
        .Method<&UILive2D::SetLive2DAnimatorTrigger>("SetLive2DAnimatorTrigger")
        .Method<&UILive2D::SetLive2DAnimatorBool>("SetLive2DAnimatorBool")
        .Method<&UILive2D::SetLive2DAnimatorFloat>("SetLive2DAnimatorFloat")
        .Method<&UILive2D::SetLive2DAnimatorInteger>("SetLive2DAnimatorInteger")
        .Method<&UILive2D::EnableLookAtMouse>("EnableLookAtMouse")
        .Method<&UILive2D::DisableLookAtMouse>("DisableLookAtMouse")
        .Method<&UILive2D::AddPointerDownListener>("AddPointerDownListener")
        .Method<&UILive2D::RemovePointerDownListener>("RemovePointerDownListener")
        .Method<&UILive2D::SetRaycastHitsLength>("SetRaycastHitsLength");
}

} // namespace Quarlow::UI
