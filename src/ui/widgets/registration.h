#pragma once

namespace Quarlow::UI {

void RegisterWidgetTypes();

} // namespace Quarlow::UI
