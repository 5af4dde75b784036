/*
 * Checks how long a request may take: the patience read from a setting, and the deadline that adds
 * time for the bytes expected.
 */
#include <gtest/gtest.h>

#include "platform/outside/HttpRequest.h"

namespace zarvo {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(HttpPatienceTest, IsAPositiveNumberOfSecondsOr15) {
  const std::pair<std::string_view, seconds> cases[] = {
      {"4", seconds(4)}, {"", seconds(15)}, {"0", seconds(15)}, {"-3", seconds(15)}, {"soon", seconds(15)}};
  for (const auto& [setting, patience] : cases) EXPECT_EQ(HttpPatience(setting), patience) << setting;
}

TEST(RequestDeadlineTest, IsThePatienceAndTheExpectedBytesAt16KiBASecond) {
  // The deadline is the patience plus bytes / 16384 seconds: 8 KiB adds 0.5 s to 15 s. An unknown
  // size adds nothing, as does zero. In the last case 515.74707 s comes out as 515747 whole
  // milliseconds.
  const struct {
    seconds patience;
    std::optional<std::uint64_t> expectedBytes;
    milliseconds deadline;
  } cases[] = {
      {seconds(15), std::nullopt, seconds(15)},
      {seconds(15), 0, seconds(15)},
      {seconds(1), 16 * 1024, seconds(2)},
      {seconds(15), 8 * 1024, milliseconds(15'500)},
      // A bundle of 8.45 MB: 8450000 / 16384 s.
      {seconds(15), 8'450'000, milliseconds(15'000 + 515'747)},
  };
  for (const auto& [patience, expectedBytes, deadline] : cases)
    EXPECT_EQ(RequestDeadline(patience, expectedBytes), deadline) << expectedBytes.value_or(0);
}

}  // namespace
}  // namespace zarvo
