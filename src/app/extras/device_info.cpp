/*
 * Builds log text about the device from what `Engine::Device` reports at the time of the call. The
 * getters all hand a label and a value to `Entry`, which decides whether the label is written, and
 * `GetAllDeviceInfo` joins their results. Nothing is kept between calls.
 */
#include "app/extras/device_info.h"

#include "base/format.h"
#include "engine/scene/system/device.h"

namespace Quarlow::Tools {
namespace {

using Engine::Device;

// The labels carry their own " : ", so nothing is put between the two parts. With "Device type : "
// and a value of 3 the result is "Device type : 3", or just "3" without the description.
std::string Entry(bool hasDesc, std::string_view label, const auto& value) {
    return Base::Format("{0}{1}", hasDesc ? label : "", value);
}

} // namespace

std::string DeviceInfo::GetAllDeviceInfo(bool hasDesc) {
    std::string lines;
    // The getters share one signature, which lets the braces form a list of plain function
    // pointers. A getter with other parameters would not fit in it. The order here is the order of
    // the lines.
    for (const auto get :
         {GetDeviceName, GetDeviceModel, GetDeviceType, GetOperatingSystem, GetSystemMemorySize,
          GetGraphicsDeviceID, GetGraphicsDeviceName, GetGraphicsDeviceType, GetGraphicsDeviceVendor,
          GetGraphicsDeviceVersion, GetGraphicsMemorySize, GetSupportedRenderTargetCount}) {
        // The last line ends with a line break too.
        lines += get(hasDesc) + '\n';
    }
    return lines;
}

std::string DeviceInfo::GetDeviceName(bool hasDesc) {
    return Entry(hasDesc, "Device Name : ", Device::Name());
}

std::string DeviceInfo::GetDeviceModel(bool hasDesc) {
    return Entry(hasDesc, "Device Model : ", Device::Model());
}

std::string DeviceInfo::GetDeviceType(bool hasDesc) {
    return Entry(hasDesc, "Device type : ", Device::Type());
}

std::string DeviceInfo::GetOperatingSystem(bool hasDesc) {
    return Entry(hasDesc, "Operating System : ", Device::OperatingSystem());
}

std::string DeviceInfo::GetSystemMemorySize(bool hasDesc) {
    return Entry(hasDesc, "System Memory Size : ", Device::SystemMemorySize());
}

std::string DeviceInfo::GetGraphicsDeviceID(bool hasDesc) {
    return Entry(hasDesc, "Graphics Graphics ID : ", Device::Graphics().id);
}

std::string DeviceInfo::GetGraphicsDeviceName(bool hasDesc) {
    return Entry(hasDesc, "Graphics Device Name : ", Device::Graphics().name);
}

std::string DeviceInfo::GetGraphicsDeviceType(bool hasDesc) {
    return Entry(hasDesc, "Graphics Device Type : ", Device::Graphics().type);
}

std::string DeviceInfo::GetGraphicsDeviceVendor(bool hasDesc) {
    return Entry(hasDesc, "Graphics Device Vendor : ", Device::Graphics().vendor);
}

std::string DeviceInfo::GetGraphicsDeviceVersion(bool hasDesc) {
    return Entry(hasDesc, "Graphics Device Version : ", Device::Graphics().version);
}

std::string DeviceInfo::GetGraphicsMemorySize(bool hasDesc) {
    return Entry(hasDesc, "Graphics Memory Size : ", Device::Graphics().memorySize);
}

std::string DeviceInfo::GetSupportedRenderTargetCount(bool hasDesc) {
    return Entry(hasDesc, "Supported Render Target Count : ", Device::Graphics().supportedRenderTargetCount);
}

} // namespace Quarlow::Tools
