#pragma once

namespace Quarlow {

void RegisterPostProcessingTypes();

} // namespace Quarlow
