// No password stays in the packet layer's memory after the request that carried it.

#include <gtest/gtest.h>

#include <algorithm>

#include "link_world.h"

namespace halvo {
namespace {

bool AllZero(std::span<const std::uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

TEST(PasswordWipe, DigitsAndRequestAreZeroAfterAnAcceptedChange) {
  test::LinkWorld world(test::Options([](auto& o) { o.authorityPassword = "135790"; }));
  world.link.StorePasswordDigits("135790", 0);
  world.link.StorePasswordDigits("246813", 6);
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::PasswordCommand, 2, kPasswordChange));
  EXPECT_EQ(world.processor.Password(2), "246813");
  EXPECT_TRUE(AllZero(world.link.Packet().PasswordDigits));
  EXPECT_TRUE(world.link.Packet().Bytes().empty());
}

TEST(PasswordWipe, DigitsAreZeroAfterAFailedSend) {
  test::LinkWorld world;
  world.processor.Faults().silent = true;
  world.FailEveryAttempt();
  world.link.StorePasswordDigits("9876", 0);
  EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::PasswordCommand, 0, kPasswordVerify));
  EXPECT_TRUE(AllZero(world.link.Packet().PasswordDigits));
}

TEST(PasswordWipe, DigitsAreZeroAfterARequestRefusedAsNested) {
  test::LinkWorld world;
  bool nestedResult = true;
  // A password request started while another request waits is refused without sending.
  QObject::connect(
      &world.link, &DeviceLink::RequestSent, &world.link, [&](DeviceCommand command, int) {
        if (command != DeviceCommand::WriteParameter) return;
        world.link.StorePasswordDigits("9876", 0);
        nestedResult =
            world.link.SendDeviceCommand(DeviceCommand::PasswordCommand, 0, kPasswordVerify);
      });
  EXPECT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 2560));
  EXPECT_FALSE(nestedResult);
  EXPECT_EQ(world.link.LastFailure(), DeviceLink::Failure::None);
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::PasswordCommand), 0);
  EXPECT_TRUE(AllZero(world.link.Packet().PasswordDigits));
}

TEST(PasswordWipe, OtherCommandsKeepTheirRequestBytes) {
  test::LinkWorld world;
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 2560));
  EXPECT_EQ(world.link.Packet().Bytes().size(), 9u);
}

}  // namespace
}  // namespace halvo
