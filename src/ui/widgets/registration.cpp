/*
 * Hands the widgets' component types to the engine, and destroys the `GMUIControl` on shutdown.
 */
#include "ui/widgets/registration.h"

#include "ui/widgets/adaptation_particles_to_screen.h"
#include "ui/widgets/blur_switches.h"
#include "ui/widgets/currency_text.h"
#include "ui/widgets/gm_ui_control.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/mirv_button.h"
#include "ui/widgets/mirv_text.h"
#include "ui/widgets/mirv_toggle.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/timer_widgets.h"
#include "ui/widgets/two_value_progress_bar.h"

namespace Quarlow::UI {

// The using directives stay inside the function, so that their names do not spread through the
// namespace. They do not cover `G7::UI`, whose types are written out below, while `ProgressBar` is
// found in the enclosing `Quarlow`.
void RegisterWidgetTypes() {
    using namespace UIWrap;
    using namespace G7::Widgets;
    Engine::RegisterType<StatefulWidget, MirvSelectable, MirvButton, MirvToggle, MirvToggleGroup>();
    Engine::RegisterType<GroupButton, PointerDownPlayAudioWithId>();
    Engine::RegisterType<MirvText, MirvRichText, CurrencyText, CurrencyRichText>();
    Engine::RegisterType<TwoValueProgressBar, TwoValueProgressBarChild, ProgressBar>();
    Engine::RegisterType<UISceneBlurSwitch, G7::UI::UIBackBlurSwitch, G7::UI::AdaptationParticlesToScreen>();
    Engine::RegisterType<TimerWidget, TimerDestroy, TimerRotate>();
}

void ShutDownWidgets() {
    G7::UI::GMUIControl::Destroy();
}

} // namespace Quarlow::UI
