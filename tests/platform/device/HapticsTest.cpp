#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Haptics.h"

namespace plat {
namespace {

// CI has no controller: a pulse must be a harmless no-op, and saying so is enough.
TEST(Haptics, WithoutARumblingDeviceAPulseDoesNothing) {
  std::vector<std::string> log;
  Haptics haptics([&](std::string_view line) { log.emplace_back(line); });
  if (haptics.available()) GTEST_SKIP() << "this machine has a rumbling device";
  haptics.lightImpact();
  haptics.rescan();
  haptics.lightImpact();
  EXPECT_FALSE(haptics.available());
  EXPECT_FALSE(log.empty());
}

}  // namespace
}  // namespace plat
