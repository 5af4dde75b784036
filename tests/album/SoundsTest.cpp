/*
 * Checks that the game's sounds are there and agree with the catalogue. One test builds the list
 * of resource paths and loads each of them as a clip. The other opens every song's bundle and
 * compares its stems with each other and with the length that the catalogue states.
 */
#include "core/catalogue/Database.h"
#include "core/define/Sounds.h"
#include "core/define/Tours.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/Strings.h"
#include "support/GameTest.h"

namespace zarvo {
namespace {

class Album : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Database::LoadData();
  }
};

std::vector<std::string> SoundsOfTheGame() {
  using Define::SFX;
  // Resource paths without a file extension. The two guest vocals are named by the song's index,
  // counted from 0, so a change in the order of SONG_NAME changes which files are asked for.
  std::vector<std::string> paths = {
      "Music/Credits/AMPS_CREDITS",
      "SFX/lic_mm_studio/m_lic_sfx_mm_studio_FUSE_1st_long",
      "SFX/lic_mm_studio/m_lic_sfx_mm_studio_1994_amb",
      "SFX/lic_mm_studio/m_lic_sfx_mm_studio_RUST_short",
      fmt::format("SFX/Segments/{}_SEGMENT_VOCAL_(DORAL)", Define::SONG_NAME[5]),
      fmt::format("SFX/Segments/{}_SEGMENT_VOCAL_(KELM)", Define::SONG_NAME[18]),
  };
  for (const std::string_view name : Define::kSoundNames)
    paths.push_back(fmt::format("Sounds/General/{}", name));
  // Each loop must exist in both folders under the same name.
  for (const SFX loop :
       {SFX::CROWD_BED, SFX::REHEARSAL_AMB_BED_LOOP, SFX::STUDIO_AMB_BED_LOOP, SFX::UI_SCORE_TALLY}) {
    for (const char* folder : {"Sounds/Loop", "SFX/ActionPhrase"}) {
      paths.push_back(fmt::format("{}/{}", folder, Define::GetStringValue(loop)));
    }
  }
  // Gives four takes for each part, such as sfx_tap_fail_bass_01 to sfx_tap_fail_bass_04. The
  // segments use the part in capitals.
  for (const char* part : {"guitar", "drums", "vocal", "bass"}) {
    for (int take = 1; take <= 4; ++take)
      paths.push_back(fmt::format("Sounds/TapFail/sfx_tap_fail_{}_0{}", part, take));
    for (const std::string_view code : Define::SONG_NAME) {
      paths.push_back(fmt::format("SFX/Segments/{}_SEGMENT_{}", code, ToUpper(part)));
    }
  }
  for (const std::string_view code : Define::SONG_NAME)
    paths.push_back(fmt::format("{}{}", Define::PREVIEW_PATH, code));
  return paths;
}

TEST_F(Album, EverySoundThatTheGameAsksForExists) {
  for (const std::string& path : SoundsOfTheGame()) {
    // A failed load is tested before Length is called, so a missing sound is reported with its
    // path and the loop goes on.
    const Asset<AudioClip> clip = Resources::TryLoad<AudioClip>(path);
    EXPECT_TRUE(clip && clip->Length() > 0.1f) << path;
  }
  EXPECT_EQ(Resources::List("SFX/Loading").size(), 10u);
}

TEST_F(Album, EveryStemOfTheCatalogueIsInItsBundleAndAsLongAsTheCatalogueSays) {
  // Stops the test on a mismatch, because the loop uses one index for both lists. They must also
  // be in the same order.
  ASSERT_EQ(Database::GetSongInVenues().size(), Define::SONG_NAME.size());
  for (std::size_t i = 0; i < Define::SONG_NAME.size(); ++i) {
    const SongsInVenues& song = Database::GetSongInVenues()[i];
    const Bundle bundle(
        Resources::Locate("StreamingAssets/AssetBundles/Android/" + ToLower(Define::SONG_NAME[i])));
    // The first stem is the measure for the rest. Sample counts are compared exactly, so even one
    // sample more or less fails.
    const AudioClip first(bundle.Read(song.audios.front() + ".ogg"));
    for (const std::string& stem : song.audios) {
      EXPECT_EQ(AudioClip(bundle.Read(stem + ".ogg")).SampleCount(), first.SampleCount()) << stem;
    }
    // The fraction is cut off, not rounded: 245.9 seconds become 245 and must read 4:05 in the
    // catalogue.
    const int seconds = static_cast<int>(first.Length());
    EXPECT_EQ(song.length, fmt::format("{}:{:02}", seconds / 60, seconds % 60)) << song.songName;
  }
}

}  // namespace
}  // namespace zarvo
