#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "support/InChild.h"
#include "support/TempFolder.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kOwn = "the player's own file";

// How many descriptors this process holds open.
int OpenDescriptors() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), {})) -
         1;  // less the listing's own
}

// From now on, getrandom fails with EIO in this process. False when the kernel allows no such filter.
bool FailRandomBytes() {
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter = {.len = std::size(program), .filter = program};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// A data folder, and beside it a file and a folder of the player's that the game must never touch.
class FilesTest : public testing::Test {
 protected:
  FilesTest() {
    fs::create_directories(data);
    fs::create_directories(elsewhere);
    WriteFile(outside, kOwn);
  }

  std::vector<std::string> Listed(const fs::path& where) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(where)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  }

  TempFolder folder;
  const fs::path data = folder / "data";
  const fs::path outside = folder / "outside.txt";
  const fs::path elsewhere = folder / "elsewhere";
};

TEST_F(FilesTest, AFileLongerThanItMayBeIsRefusedBeforeItIsHeld) {
  const KeptFile kept{data, "cloud/player.game_save_data"};
  WriteKept(kept, std::string(1000, 'x'), /*durable=*/false);
  EXPECT_EQ(ReadKept(kept, 1000).value().size(), 1000);
  EXPECT_THAT([&] { ReadKept(kept, 999); }, ThrowsMessage<ContentError>(HasSubstr("more than the 999")));

  fs::resize_file(kept.Path(), std::uintmax_t{512} << 20);  // sparse
  EXPECT_THAT([&] { ReadKept(kept, 1 << 20); }, ThrowsMessage<ContentError>(HasSubstr("536870912 bytes")));
  const auto refuse = [&] {
    try {
      ReadKept(kept, 1 << 20);
    } catch (const ContentError&) {
    }
  };
  EXPECT_LT(PeakGrowthInChild(refuse), 64);
  EXPECT_FALSE(ReadKept({data, "none"}, 1 << 20));
  EXPECT_FALSE(ReadKept({data, "missing/none"}, 1 << 20));
}

TEST_F(FilesTest, WhatIsPlantedInTheFolderIsNeverFollowedNorRead) {
  // Each is put where the game keeps "cloud/saved".
  struct Planted {
    const char* what;
    std::function<void(const fs::path& cloud)> plant;
    bool replacedByAWrite;
  };
  const Planted cases[] = {
      {"a link to a file elsewhere",
       [&](const fs::path& cloud) { fs::create_symlink(outside, cloud / "saved"); }, true},
      {"a pipe", [](const fs::path& cloud) { mkfifo((cloud / "saved").c_str(), 0600); }, true},
      {"a folder", [](const fs::path& cloud) { fs::create_directory(cloud / "saved"); }, false},
      {"a link to a folder elsewhere in place of the file's own folder",
       [&](const fs::path& cloud) {
         fs::remove(cloud);
         fs::create_directory_symlink(elsewhere, cloud);
       },
       false},
  };
  for (const Planted& planted : cases) {
    const TempFolder root;
    fs::create_directories(root / "cloud");
    planted.plant(root / "cloud");
    const KeptFile kept{root.Path(), "cloud/saved"};

    EXPECT_THROW(ReadKept(kept, 1 << 20), ContentError) << planted.what;
    EXPECT_THROW(OpenKept(kept), ContentError) << planted.what;
    EXPECT_THROW(AppendKept(kept, "line\n", 1 << 20), ContentError) << planted.what;
    EXPECT_THROW(LockKept(kept), ContentError) << planted.what;
    if (planted.replacedByAWrite) {
      WriteKept(kept, "career", /*durable=*/true);
      EXPECT_EQ(ReadKept(kept, 1 << 20), "career") << planted.what;
    } else {
      EXPECT_THROW(WriteKept(kept, "career", /*durable=*/true), ContentError) << planted.what;
      EXPECT_THROW(RemoveKept(kept), ContentError) << planted.what;
    }
    EXPECT_FALSE(SizeOfKept({root.Path(), "cloud/none"})) << planted.what;
    EXPECT_EQ(ReadFile(outside), kOwn) << planted.what;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << planted.what;
  }
  fs::create_symlink(outside, data / "bundle");
  EXPECT_FALSE(SizeOfKept({data, "bundle"}));
  // A link set aside is moved as itself, and what it points to stays where it is.
  EXPECT_TRUE(MoveKept({data, "bundle"}, "bundle.damaged"));
  EXPECT_TRUE(fs::is_symlink(data / "bundle.damaged"));
  EXPECT_FALSE(MoveKept({data, "bundle"}, "bundle.damaged"));
  EXPECT_THROW(MoveKept({data, "bundle.damaged"}, "../bundle"), ContentError);
  EXPECT_TRUE(RemoveKept({data, "bundle.damaged"}));
  EXPECT_EQ(ReadFile(outside), kOwn);
}

TEST_F(FilesTest, ADurableWriteWaitsForTheDiskAndLeavesTheFileAloneAndItsOwnerAloneMayReadIt) {
  const KeptFile kept{data, "cloud/player.game_save_data"};
  const std::uint64_t before = DiskFlushes();
  WriteKept(kept, "fast", /*durable=*/false);
  EXPECT_EQ(DiskFlushes(), before);
  WriteKept(kept, "first", /*durable=*/true);
  WriteKept(kept, "second", /*durable=*/true);
  // The draft's bytes, then the folder's new name, for each of the two.
  EXPECT_EQ(DiskFlushes() - before, 4);
  EXPECT_EQ(ReadKept(kept, 100), "second");
  EXPECT_THAT(Listed(data / "cloud"), testing::ElementsAre("player.game_save_data"));
  EXPECT_EQ(fs::status(kept.Path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  {
    Draft abandoned(kept);
    EXPECT_TRUE(abandoned.Write("third"));
    EXPECT_EQ(Listed(data / "cloud").size(), 2);
  }
  EXPECT_THAT(Listed(data / "cloud"), testing::ElementsAre("player.game_save_data"));
  EXPECT_EQ(ReadKept(kept, 100), "second");
}

TEST_F(FilesTest, ADraftThatCannotBeMadeLeavesNoDescriptorOpen) {
  // Without random bytes no unguessable name can be made.
  const KeptFile kept{data, "cloud/saved"};
  constexpr int kNoFilter = 2, kRefused = 3, kLeaked = 4;
  const int status = InChild([&] {
    const int held = OpenDescriptors();
    if (!FailRandomBytes()) return kNoFilter;
    try {
      const Draft draft(kept);
      return 0;
    } catch (const ContentError&) {
      return OpenDescriptors() == held ? kRefused : kLeaked;
    }
  });
  if (status == kNoFilter) GTEST_SKIP() << "this kernel takes no system call filter";
  EXPECT_EQ(status, kRefused);
}

TEST_F(FilesTest, ADraftThatAKilledRunLeftIsRemovedByTheNextWriteOfItsFile) {
  const fs::path cloud = data / "cloud";
  fs::create_directories(cloud);
  const auto leave = [&](const char* name, int minutesAgo) {
    WriteFile(cloud / name, "draft");
    const timespec when[2] = {{.tv_sec = time(nullptr) - minutesAgo * 60},
                              {.tv_sec = time(nullptr) - minutesAgo * 60}};
    utimensat(AT_FDCWD, (cloud / name).c_str(), when, AT_SYMLINK_NOFOLLOW);
  };
  leave("saved.0123456789abcdef.tmp", 5);
  leave("saved.fedcba9876543210.tmp", 0);
  leave("other.0123456789abcdef.tmp", 5);
  leave("saved.notadraft.tmp", 5);
  WriteKept({data, "cloud/saved"}, "career", /*durable=*/false);
  EXPECT_THAT(Listed(cloud), testing::ElementsAre("other.0123456789abcdef.tmp", "saved",
                                                  "saved.fedcba9876543210.tmp", "saved.notadraft.tmp"));
}

TEST_F(FilesTest, AJournalGrowsByAppendingAndStartsOverOnceLarge) {
  const KeptFile journal{data, "crashes.log"};
  AppendKept(journal, "one\n", 8);
  AppendKept(journal, "two\n", 8);
  EXPECT_EQ(ReadKept(journal, 100), "one\ntwo\n");
  AppendKept(journal, "three\n", 7);
  EXPECT_EQ(ReadKept(journal, 100), "three\n");
}

}  // namespace
}  // namespace zarvo
