#include "app/extras/device_info.h"

#include "base/text.h"
#include "engine/scene/system/device.h"

#include <gtest/gtest.h>

namespace Quarlow::Tools {
namespace {

TEST(DeviceInfoTest, GivesTwelveLinesWithOrWithoutLabels) {
    const auto bare = Base::Split(DeviceInfo::GetAllDeviceInfo(false), '\n');
    const auto labelled = Base::Split(DeviceInfo::GetAllDeviceInfo(true), '\n');

    ASSERT_EQ(bare.size(), 12U + 1);
    EXPECT_EQ(bare.back(), "");
    EXPECT_EQ(bare[1], Engine::Device::Model());
    EXPECT_EQ(labelled.at(1), "Device Model : " + Engine::Device::Model());
    EXPECT_EQ(labelled.at(11), "Supported Render Target Count : 1");
}

} // namespace
} // namespace Quarlow::Tools
