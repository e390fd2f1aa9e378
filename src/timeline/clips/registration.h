#pragma once

namespace Quarlow::G7::TimeLine {

void RegisterClipTypes();

} // namespace Quarlow::G7::TimeLine
