/*
 * Checks that the motion bakes stop with a ContentError that names the trouble. One test damages a
 * copy of the real motion sources, a single edit at a time; the other bakes from the real sources
 * with a needed song left out. Both write their output to a temporary folder.
 */
#include <gmock/gmock.h>

#include "motion/bakes/Bakes.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "support/TempFolder.h"

namespace zarvo::motion {
namespace {

using testing::ContainsRegex;
using testing::ThrowsMessage;

TEST(MotionBakeTest, ABrokenRepertoireStopsTheBakeAndSaysWhy) {
  const struct {
    std::string_view written, changed, complaint;
  } kCases[] = {
      {"gesture TS05 ", "gesture Unused ", "TS05: a special move needs one gesture"},
      {"gesture TS05 6.2", "gesture TS05 9", "TS05: a move lasts from 5 to 7 seconds"},
      {"ready {", "ready { nose 1;", "Tavo.motions:[0-9]+: there is no control or part \"nose\""},
      {"above, 0.39)", "above, 1.39)", "TS11: at 0.00 s Tavo's arm is .* too short"},
  };
  const TempFolder folder;
  const Folders folders{folder / "content", folder / "baked"};
  std::filesystem::create_directory(folders.content);
  for (const char* part : {"motions", "parts"})
    copy(std::filesystem::path(CONTENT_SOURCES) / part, folders.content / part,
         std::filesystem::copy_options::recursive);
  // The intact text is kept, and each case edits it afresh, so one case's fault does not carry
  // over to the next.
  const std::string source = ReadFile(folders.content / "motions/Tavo.motions");

  for (const auto& [written, changed, complaint] : kCases) {
    WriteFile(folders.content / "motions/Tavo.motions", ReplaceAll(source, written, changed));
    // The complaints are regular expressions, searched for anywhere in the message.
    EXPECT_THAT([&] { BakeRepertoires(folders); },
                ThrowsMessage<ContentError>(ContainsRegex(std::string(complaint))));
  }
}

TEST(MotionBakeTest, ASongWithoutATemplateStopsTheBake) {
  const TempFolder folder;
  const Folders folders{CONTENT_SOURCES, folder / "baked"};
  // Just FUSE is baked into the new folder, so the scripted shots find no timelines for RUST.
  BakeSong(folders, "FUSE");
  EXPECT_THAT([&] { BakeScriptedShots(folders); },
              ThrowsMessage<ContentError>(ContainsRegex("RUST: the song has no timelines")));
}

}  // namespace
}  // namespace zarvo::motion
