#include <atomic>

#include <dlfcn.h>
#include <sys/socket.h>

#include "support/MenuScreenTest.h"

namespace {
std::atomic<int> internetSockets = 0;
}  // namespace

// Stands in front of the C library's, for this program and for every library that it loads.
extern "C" int socket(int domain, int type, int protocol) noexcept {
  if (domain == AF_INET || domain == AF_INET6) ++internetSockets;
  return reinterpret_cast<decltype(&socket)>(dlsym(RTLD_NEXT, "socket"))(domain, type, protocol);
}

namespace zarvo {
namespace {

using NoNetworkTest = MenuScreenTest;

TEST_F(NoNetworkTest, NoSocketIsOpenedUntilASettingGivesAnAddress) {
  internetSockets = 0;
  options.framesPerSecond = 20;
  LaunchToMenu();
  Tap({"Settings"});
  EXPECT_FALSE(CanTap("Downloads"));
  Tap({"Back"});
  StartSong(*driver, "SD001");
  Play("robot touch 0\nuntil performance RESULT\nwait 10\nbackground\nwait 1\nforeground\nwait 1");
  driver.reset();
  EXPECT_EQ(internetSockets, 0);

  options.engine.settings["remote_url"] = "http://127.0.0.1:1/";
  LaunchToMenu();
  EXPECT_GT(internetSockets, 0);
}

}  // namespace
}  // namespace zarvo
