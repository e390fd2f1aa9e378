#pragma once

namespace Bench {

/// Of the whole process.
double ResidentMegabytes();

} // namespace Bench
