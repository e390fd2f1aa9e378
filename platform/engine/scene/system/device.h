#pragma once

#include <string>

namespace Engine {

/// What the graphics hardware says of itself. The defaults describe the headless engine.
struct GraphicsDeviceInfo {
    int id = 0;
    std::string name = "Null Device";
    std::string type = "Null"; ///< The graphics interface in use.
    std::string vendor = "None";
    std::string version = "Null 1.0";
    int memorySize = 0; ///< Megabytes.
    int supportedRenderTargetCount = 1;
};

/// The machine that plays the part of the phone. Any thread.
class Device {
public:
    /// The name that the user gave the device.
    static std::string Name();
    static std::string Model();
    static std::string Type() { return "Handheld"; }
    /// Name and version.
    static std::string OperatingSystem();
    /// Megabytes.
    static int SystemMemorySize();
    static GraphicsDeviceInfo Graphics() { return {}; }

    /// 32 hexadecimal digits, drawn when first asked for and kept in the persistent data folder.
    static std::string UniqueIdentifier();
    /// "ReachableViaLocalAreaNetwork" while an interface other than the loopback is up, else "NotReachable".
    static std::string InternetReachability();
};

} // namespace Engine
