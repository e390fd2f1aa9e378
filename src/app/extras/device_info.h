#pragma once

#include <string>

namespace Quarlow::Tools {

/// Describes the device for the log. With `hasDesc` a value follows its label. Sizes are megabytes.
class DeviceInfo {
public:
    /// All of the others, a line for each.
    static std::string GetAllDeviceInfo(bool hasDesc);

    static std::string GetDeviceName(bool hasDesc);
    static std::string GetDeviceModel(bool hasDesc);
    static std::string GetDeviceType(bool hasDesc);
    static std::string GetOperatingSystem(bool hasDesc);
    static std::string GetSystemMemorySize(bool hasDesc);
    static std::string GetGraphicsDeviceID(bool hasDesc);
    static std::string GetGraphicsDeviceName(bool hasDesc);
    static std::string GetGraphicsDeviceType(bool hasDesc);
    static std::string GetGraphicsDeviceVendor(bool hasDesc);
    static std::string GetGraphicsDeviceVersion(bool hasDesc);
    static std::string GetGraphicsMemorySize(bool hasDesc);
    static std::string GetSupportedRenderTargetCount(bool hasDesc);
};

} // namespace Quarlow::Tools
