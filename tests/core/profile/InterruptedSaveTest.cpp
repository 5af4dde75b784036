#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/profile/ProfileTest.h"
#include "platform/engine/Random.h"

namespace zarvo {
namespace {

void SetAlarm(std::chrono::duration<double, std::micro> delay) {
  const long microseconds = std::lround(delay.count()) + 1;
  const itimerval alarm = {.it_value = {microseconds / 1'000'000, microseconds % 1'000'000}};
  setitimer(ITIMER_REAL, &alarm, nullptr);
}

class InterruptedSaveTest : public ProfileTest {
 protected:
  InterruptedSaveTest() {
    Boot();
    SaveNumber(1);
  }

  // The number goes into the profile, the catalogue and the settings, so that a mixed save shows. It
  // returns once the store's thread has written it, or failed to.
  static void SaveNumber(int number) {
    Profile().Coin() = FirstSong().bestScore = Profile().TutorialStateTracking() = number;
    Profile().Save();
    KeyValueStore::WaitForSaves();
  }

  int NumberAfterRestart() {
    Reboot();
    EXPECT_EQ(FirstSong().bestScore, Profile().Coin());
    EXPECT_EQ(Profile().TutorialStateTracking(), Profile().Coin());
    return Profile().Coin();
  }

  // Runs `play` in a game of its own in another process, and gives how that ended.
  int InAnotherProcess(const std::function<bool()>& play) {
    engine.reset();
    const pid_t child = fork();
    if (child == 0) {
      Reboot();
      _exit(play() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  // Whether a save fails with a line in the log while the game keeps its progress.
  bool SaveFailsGently() {
    SaveNumber(2);
    Step();
    const auto saysSo = [](const std::string& line) { return Contains(line, "not saved"); };
    return std::ranges::any_of(log, saysSo) && Profile().Coin() == 2;
  }
};

TEST_F(InterruptedSaveTest, AKillAtAnyMomentLeavesTheSaveBeforeOrTheNewOneWhole) {
  Random random;
  int stored = 1;
  for (int round = 0; round < 300; ++round) {
    int finished[2];
    ASSERT_EQ(pipe(finished), 0);
    const float savesUntilKill = random.Range(0.01f, 2.0f);
    const int status = InAnotherProcess([&] {
      std::signal(SIGALRM, [](int) { raise(SIGKILL); });
      const auto start = std::chrono::steady_clock::now();
      for (int number = stored + 1;; ++number) {
        SaveNumber(number);
        if (write(finished[1], &number, sizeof number) < 0) return false;
        // The first save tells how long one takes on this machine and in this build.
        if (number == stored + 1) SetAlarm((std::chrono::steady_clock::now() - start) * savesUntilKill);
      }
    });
    close(finished[1]);
    int lastFinished = stored;
    while (read(finished[0], &lastFinished, sizeof lastFinished) > 0) {
    }
    close(finished[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    stored = NumberAfterRestart();
    ASSERT_THAT(stored, testing::AnyOf(lastFinished, lastFinished + 1)) << "round " << round;
  }
  EXPECT_THAT(log, testing::IsEmpty()) << "no start may have needed a fallback";
}

TEST_F(InterruptedSaveTest, AFullDiskIsLoggedAndTheOldSaveStays) {
  EXPECT_EQ(InAnotherProcess([this] {
              const rlimit full = {4096, 4096};
              std::signal(SIGXFSZ, SIG_IGN);
              return setrlimit(RLIMIT_FSIZE, &full) == 0 && SaveFailsGently();
            }),
            0);
  EXPECT_EQ(NumberAfterRestart(), 1);
}

TEST_F(InterruptedSaveTest, AReadOnlyFolderIsLoggedAndTheOldSaveStays) {
  namespace fs = std::filesystem;
  constexpr uid_t kNobody = 65534;  // permissions do not bind root
  fs::permissions(options.dataFolder, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(
      InAnotherProcess([this] { return (geteuid() != 0 || setuid(kNobody) == 0) && SaveFailsGently(); }), 0);
  fs::permissions(options.dataFolder, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(NumberAfterRestart(), 1);
}

}  // namespace
}  // namespace zarvo
