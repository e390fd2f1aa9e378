#pragma once

namespace Quarlow::Common {

/// The ids of the water's wave properties, each looked up on its first use. Main thread only.
class ShaderPropertyIDs {
public:
    static int WaveSpeed();
    static int WaveScale();
    static int WaveOffset();
    static int WaveScale4();
};

} // namespace Quarlow::Common
