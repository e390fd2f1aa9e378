#include "ui/widgets/registration.h"

#include "ui/widgets/group_button.h"

namespace Quarlow::UI {

void RegisterWidgetTypes() {
    using namespace UIWrap;
    Engine::RegisterType<GroupButton, PointerDownPlayAudioWithId>();
}

} // namespace Quarlow::UI
