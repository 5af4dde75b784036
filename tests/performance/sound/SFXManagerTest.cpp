/*
 * Checks which sounds the SFXManager lets through, holds back, pauses and fades. The fixture loads
 * the manager from its scene and runs engine time by hand; Sounding then reads the mixer's voices,
 * so the tests judge what plays and not what was asked for. Cooldowns and the count of misses live
 * in the manager and carry over from step to step within a test, which makes the order of calls
 * matter.
 */
#include "app/GameComponents.h"
#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "performance/sound/AudioFadeEffect.h"
#include "performance/sound/SFXManager.h"
#include "platform/audio/Mixer.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using Define::SFX;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class SFXManagerTest : public EngineTest {
 protected:
  SFXManagerTest() {
    // The component types must be known before the scene that names them is loaded.
    AddGameComponents(Global<ComponentTypes>());
    LoadScene(
        R"({"children": [{"include": "Systems/SFXManager"}, {"name": "Game", "active": false, "Game": {}}]})");
    sfx = SFXManager::Instance();
    // The tests below expect a fail sound or a boo to be possible again after 5.1 s, so this wait
    // lets them begin with nothing held back.
    RunFor(5.1);
  }

  // The names of the clips that play now.
  static std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    for (std::size_t slot = 0; slot < kVoiceCount; ++slot) {
      const Voice& voice = Global<Mixer>().AllVoices()[slot];
      // The owner is checked first, so a free voice is skipped before its clip is used. A clip on
      // two voices is listed twice, which lets the tests notice doubled sounds.
      if (voice.owner && voice.head.IsPlaying(Mixer::Reading())) names.push_back(voice.clip->Name());
    }
    return names;
  }

  void Miss(int times) {
    for (int i = 0; i < times; ++i) sfx->AddMistakes();
  }

  SFXManager* sfx;
};

TEST_F(SFXManagerTest, EverySoundIsInTheContent) {
  for (const std::string_view name : Define::kSoundNames) {
    sfx->Play(name);
    EXPECT_THAT(Sounding(), ElementsAre(name));
    sfx->StopSoundPlayers();
  }
  sfx->PlayStudioClip();
  EXPECT_TRUE(sfx->IsSFXCrowdPlaying());
}

TEST_F(SFXManagerTest, ARowChangeSilencesSoundsByIdForHalfASecond) {
  sfx->Play(SFX::SWIPE_ROW_CHANGE);
  RunFor(0.4);
  // This silences the swipe itself but must not lift the hold on sounds by id. Sounds by name pass
  // at 0.4 s; by 0.6 s the hold is over.
  sfx->StopSoundPlayers();
  sfx->Play(SFX::UI_BUY);
  sfx->Play("sfx_ui_locked");
  EXPECT_THAT(Sounding(), ElementsAre("sfx_ui_locked"));
  RunFor(0.2);
  sfx->Play(SFX::UI_BUY);
  EXPECT_THAT(Sounding(), testing::Contains("sfx_ui_buy"));
}

TEST_F(SFXManagerTest, EachStemsFailSoundCoolsDownOnItsOwnAndInGameTime) {
  // Six calls make two sounds: the second 3 falls into the cooldown of the first, and 4, 5 and -1
  // have no fail sound.
  for (const int stem : {3, 0, 3, 4, 5, -1}) sfx->PlayTapFail(stem);
  EXPECT_THAT(Sounding(),
              UnorderedElementsAre(StartsWith("sfx_tap_fail_bass_0"), StartsWith("sfx_tap_fail_guitar_0")));

  // At scale 0 the 6 s let the old sounds end but do not shorten the cooldown, which needs game
  // time.
  Time::SetScale(0);
  RunFor(6);
  sfx->PlayTapFail(3);
  EXPECT_THAT(Sounding(), IsEmpty());
  Time::SetScale(1);
  RunFor(5.1);
  sfx->PlayTapFail(3);
  EXPECT_THAT(Sounding(), ElementsAre(StartsWith("sfx_tap_fail_bass_0")));
}

TEST_F(SFXManagerTest, TheCrowdBoosSixMissesInARowOnHardUnlessItHasJustCheered) {
  Miss(6);
  EXPECT_THAT(Sounding(), IsEmpty());

  Game::Instance().SetGameMode(Define::GAME_MODE::HARD);
  Miss(5);
  sfx->ResetMistakes();
  Miss(5);
  EXPECT_THAT(Sounding(), IsEmpty());
  // The 5 misses before still count, so the first of these 7 is the sixth in a row and brings the
  // boo. The other six bring no second one, and the cheer right after it is held back as well.
  Miss(7);
  sfx->PlayRandomCrowdCheer();
  EXPECT_THAT(Sounding(), ElementsAre("sfx_crowd_boo_01"));

  // After Stop the cheer plays at once, and it holds back the boo in turn until 5.1 s have passed.
  sfx->Stop();
  sfx->PlayRandomCrowdCheer();
  Miss(6);
  EXPECT_THAT(Sounding(), ElementsAre("sfx_crowd_cheer_01"));
  RunFor(5.1);
  Miss(6);
  EXPECT_THAT(Sounding(), ElementsAre("sfx_crowd_boo_02"));

  sfx->Stop();
  Game::Instance().SetIngameMode(Define::INGAME_MODE::REHEARSAL);
  Miss(6);
  sfx->PlayRandomCrowdCheer();
  EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(SFXManagerTest, AfterAPauseTheCrowdGoesOnWhereItStoppedAndEffectsDoNot) {
  sfx->PlayBackGround(SFX::CROWD_BED);
  sfx->PlayRandomCrowdCheer();
  RunFor(0.5);
  sfx->PlayCrowdEnd();
  sfx->PauseAllSFX();
  RunFor(1);
  // A second pause must not forget what the first one stopped.
  sfx->PauseAllSFX();
  EXPECT_THAT(Sounding(), IsEmpty());
  sfx->ResumeAllSFX();
  EXPECT_THAT(Sounding(), UnorderedElementsAre("sfx_crowd_bed", "sfx_crowd_cheer_01"));
  // The second spent paused is not counted, only the 0.5 s heard before.
  EXPECT_NEAR(sfx->asSFX->PlaybackTime(), 0.5, 1e-4);
}

TEST_F(SFXManagerTest, TheBackgroundFadesToThePlayersVolumeAndAFadeOutSparesTheNextOne) {
  ProfileMgr::Instance().SoundEffects() = 0.4f;
  sfx->FadeInBG(SFX::CROWD_BED, 1);
  EXPECT_EQ(sfx->asSFXBackGround->Volume(), 0);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(sfx->asSFXBackGround->Volume(), 0.4f);

  sfx->FadeOutBG();
  RunFor(0.5);
  // The new background starts halfway through the fade-out. After another second that fade would
  // be over, and it must not have stopped its successor.
  sfx->PlayBackGround(SFX::REHEARSAL_AMB_BED_LOOP);
  RunFor(1);
  EXPECT_THAT(Sounding(), ElementsAre("sfx_rehearsal_amb_bed_loop"));
  sfx->FadeOutBG();
  RunFor(1.1);
  EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(SFXManagerTest, MusicFromAnotherPathIsLoadedAnew) {
  sfx->LoadClipMusic("Sounds/General/sfx_ui_buy");
  sfx->LoadClipMusic("Sounds/General/sfx_fireworks");
  sfx->PlayMusic();
  EXPECT_THAT(Sounding(), ElementsAre("sfx_fireworks"));
}

TEST_F(SFXManagerTest, TheLaterFadeHasTheLastWordAndNoneRestartsASoundThatHasEnded) {
  AudioSource& source = *sfx->asSFX;
  sfx->PlayRandomCrowdCheer();
  sfx->StartRoutine(AudioFadeEffect::FadeVolumeOut(&source, 0.4f, 1, 0));
  RunFor(0.1);
  // A quarter of the 0.4 s has passed, so the volume is 1 - 0.25 = 0.75.
  EXPECT_NEAR(source.Volume(), 0.75, 1e-3);
  // The fade-out still has 0.3 s to go. Both are over after 0.5 s, and the target of the later one
  // must stand.
  sfx->StartRoutine(AudioFadeEffect::FadeVolumeIn(&source, 0.4f, 0, 1));
  RunFor(0.5);
  EXPECT_EQ(source.Volume(), 1);

  RunFor(source.Clip()->Length());
  sfx->StartRoutine(AudioFadeEffect::FadeVolumeIn(&source, 0.4f, 0, 0.8f));
  RunFor(0.5);
  EXPECT_TRUE(source.HasEnded());

  // FadeIn starts the ended source again, which FadeVolumeIn did not. FadeOut stops it, yet leaves
  // the volume at the earlier 0.8 and not at 0.
  sfx->StartRoutine(AudioFadeEffect::FadeIn(&source, 0.2f));
  RunFor(0.3);
  EXPECT_TRUE(source.IsPlaying());
  sfx->StartRoutine(AudioFadeEffect::FadeOut(&source, 0.2f));
  RunFor(0.3);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
}

}  // namespace
}  // namespace zarvo
