/*
 * Declares the record of where the arrow keys lead from a selectable, and compares two such
 * records field by field.
 */
#include "ui/widgets/mirv_navigation.h"

#include "engine/scene/declaration.h"
#include "ui/widgets/mirv_selectable.h"

namespace Quarlow::UI::UIWrap {

Description<MirvNavigation> MirvNavigation::Describe() {
    return Engine::DeclareRecord<MirvNavigation>()
        .Field("m_Mode", &MirvNavigation::mode)
        .Field("m_SelectOnUp", &MirvNavigation::selectOnUp)
        .Field("m_SelectOnDown", &MirvNavigation::selectOnDown)
        .Field("m_SelectOnLeft", &MirvNavigation::selectOnLeft)
        .Field("m_SelectOnRight", &MirvNavigation::selectOnRight);
}

bool MirvNavigation::operator==(const MirvNavigation& other) const {
    // The neighbours are compared whatever the mode, so two automatic navigations that differ only
    // in an unused neighbour are still unequal.
    return mode == other.mode && selectOnUp.Get() == other.selectOnUp.Get() &&
           selectOnDown.Get() == other.selectOnDown.Get() && selectOnLeft.Get() == other.selectOnLeft.Get() &&
           selectOnRight.Get() == other.selectOnRight.Get();
}

} // namespace Quarlow::UI::UIWrap
