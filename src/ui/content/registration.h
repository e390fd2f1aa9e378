#pragma once

namespace Quarlow::UI {

void RegisterContentTypes();

} // namespace Quarlow::UI
