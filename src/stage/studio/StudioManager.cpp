/*
 * Runs the studio as a loop of turns. A short timer gap ends in PlayNextSongSegment, which
 * animates one member and schedules a clip; when the source falls silent, Update moves the turn on
 * and resets the timer. rotation_ holds whose turn it is and which song is played, while
 * isSegmentStarted and isIdle keep the end-of-segment steps from repeating. TrigerHelloAnim picks
 * the song and, after the greeting, RandomSegment sets the loop going.
 */
#include "stage/studio/StudioManager.h"

#include "core/catalogue/Database.h"
#include "flow/state/Game.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "stage/band/CharactersController.h"
#include "stage/studio/StudioCameras.h"

namespace zarvo {
namespace {

using enum Define::COSTUME_CHAR;

constexpr std::string_view SEGMENT_PATH = "SFX/Segments/";
constexpr std::string_view LIC_SFX_MM_FIRST_LAUNCH_PATH =
    "SFX/lic_mm_studio/m_lic_sfx_mm_studio_FUSE_1st_long";
constexpr std::string_view TRIGGER_HELLO = "TriggerHello";
constexpr std::string_view TRIGGER_IDLE = "TriggerIdle";
constexpr std::string_view TRIGGER_IDLE2 = "TriggerIdle2";
constexpr std::array<std::string_view, 4> TAVO_SING_LIST = {"TriggerSing0", "TriggerSing1", "TriggerSing2",
                                                            "TriggerSing3"};

constexpr float PLAY_ANIM_TIMER = 0.5f;
// The member gets ready while the sound waits this long.
constexpr double kSegmentLead = 0.25;
constexpr float kGreeting = 2;

// The songs, by position, of which another than the vocalist sings a segment.
constexpr int kDoralsSong = 5;
constexpr int kKelmsSong = 18;

}  // namespace

void StudioManager::ActiveStudio() {
  // The light stands for the whole room: if it is already on, nothing is redone and the entrance
  // does not play again.
  if (!directionLight || directionLight->IsActiveSelf()) return;
  for (SceneObject* part : {directionLight, environment, zarvoBand}) part->SetActive(true);
  // The position in postersInTour is the venue number, so the list must keep the order that
  // Database uses.
  for (int venue = 0; venue < std::ssize(postersInTour); ++venue)
    postersInTour[venue]->SetActive(Database::VenuesIsUnlocked(venue));
  CharactersController::Instance()->UpdateDrumSetInStudio();
  StudioCameras::Instance()->PlayCinematic();
  Game::Instance().isShowRatingPopup = false;
}

void StudioManager::DeactiveStudio() {
  // The room can also be switched off when there is no StudioCameras instance.
  if (StudioCameras* cameras = StudioCameras::Instance()) cameras->StopCinematic();
  for (SceneObject* part : {directionLight, environment, zarvoBand}) part->SetActive(false);
  KillTweens();
  StopSegments();
}

void StudioManager::StopSegments() { audioSource->Stop(); }

// The vocalist greets at once and the others 0.25 to 1 second later, each after his own random
// wait, so that they do not move in unison. All waits end before the 2 seconds of kGreeting, when
// the turns begin.
void StudioManager::TrigerHelloAnim() {
  charactersAnim[Index(TAVO)]->SetTrigger(TRIGGER_HELLO);
  for (const Define::COSTUME_CHAR member : {KELM, ULVO, DORAL}) {
    After(Global<Random>().Range(0.25f, 1.0f),
          [this, member] { charactersAnim[Index(member)]->SetTrigger(TRIGGER_HELLO); });
  }
  After(kGreeting, [this] { RandomSegment(); });
  // Set at once and not after the greeting, so the song is known before the first turn needs it.
  rotation_.curSongSegmentIndex = rotation_.GetRandomSongSegmentIndex();
}

void StudioManager::PlayVeryFirstSegmentMM() {
  audioSource->PlayOneShot(Resources::TryLoad<AudioClip>(LIC_SFX_MM_FIRST_LAUNCH_PATH));
}

// Plays nothing itself. With isSegmentStarted raised, Update waits until the source is silent,
// then moves the turn on and resets the timer, whose end plays the first segment.
void StudioManager::RandomSegment() {
  playMusicTimer.SetDuration(PLAY_ANIM_TIMER);
  rotation_.FindNextCharacterIndexToPlay();
  isSegmentStarted = true;
}

void StudioManager::PlayNextSongSegment() {
  const std::string_view part = NextPart();
  // One name serves as animation trigger, lip state and clip file, so all three must be spelled
  // alike in the content. For the guitar it is the song's name followed by "_SEGMENT_GUITAR".
  const std::string name =
      fmt::format("{}_SEGMENT_{}", Define::SONG_NAME[rotation_.curSongSegmentIndex], part);
  Log::Info("******** clipName : {} *******", name);
  isSegmentStarted = true;
  isIdle = false;
  // The vocalist has no part in song 5. With no clip to play and isSegmentStarted raised, Update
  // finds a silent source and passes the turn on.
  if (part.empty()) return audioSource->SetClip(nullptr);

  const bool isVocalist = rotation_.curCharacterIndex == TAVO;
  // The vocalist takes one of four general singing moves and gets the segment's name as his lip
  // state. The others are triggered by the segment's name itself, so their lip state needs the
  // "_LIP" ending.
  Performer().SetTrigger(isVocalist ? Global<Random>().Pick(TAVO_SING_LIST) : name);
  if (const std::string lips = isVocalist ? name : name + "_LIP";
      Contains(part, "VOCAL") && Performer().HasState(lips)) {
    Performer().Play(lips);
  }
  audioSource->SetClip(Resources::TryLoad<AudioClip>(std::string(SEGMENT_PATH) + name));
  // The trigger has already been set, so the body has a quarter of a second to get into position
  // before the first note.
  audioSource->PlayScheduled(Mixer::DspTime() + kSegmentLead);
}

void StudioManager::Describe(Fields& fields) {
  fields.Required("directionLight", directionLight);
  fields.Required("environment", environment);
  fields.Required("zarvoBand", zarvoBand);
  fields("postersInTour", postersInTour);
  fields.Required("charactersAnim", charactersAnim);
  fields.Required("audioSource", audioSource);
}

void StudioManager::Awake() {
  SceneSingleton::Awake();
  rotation_.ResetSongSegmentList();
}

void StudioManager::Update() {
  // Away from the main menu the timer stands still and no turn is passed on.
  if (Game::Instance().GetViewState() != Define::VIEW::MAIN_MENU) return;
  playMusicTimer.Update(Time::Delta());
  if (playMusicTimer.JustFinished()) PlayNextSongSegment();
  if (!isSegmentStarted) return;

  if (!audioSource->IsPlaying()) {
    // Lowered so that this branch runs once per segment; otherwise the timer would be reset every
    // frame and never finish.
    isSegmentStarted = false;
    rotation_.FindNextCharacterIndexToPlay();
    playMusicTimer.Reset();
  } else if (const Asset<AudioClip>& clip = audioSource->Clip();
             !isIdle && clip && clip->Length() - audioSource->PlaybackTime() <= Define::WAIT_FOR_HALFSECOND) {
    // Reached near the end of the clip, so the member is settling down as the sound ends.
    // SendToIdle raises isIdle, which keeps the trigger from being set again in the remaining
    // frames.
    SendToIdle();
  }
}

// Call it once per turn, because asking also uses up or flips the singing flags. The flags change
// only during the song they belong to, since the song is compared first.
std::string_view StudioManager::NextPart() {
  const int song = rotation_.curSongSegmentIndex;
  switch (rotation_.curCharacterIndex) {
    case TAVO:
      return song == kDoralsSong ? "" : "VOCAL";
    case KELM:
      // Kelm sings on his first turn in song 18; the flag then stays false and he plays guitar on
      // later ones.
      return song == kKelmsSong && std::exchange(isKelmSing, false) ? "VOCAL_(KELM)" : "GUITAR";
    case DORAL:
      // The exchange gives the old value, so Doral's turns in song 5 go vocal, drums, vocal and so
      // on.
      return song == kDoralsSong && std::exchange(isDoralSing, !isDoralSing) ? "VOCAL_(DORAL)" : "DRUMS";
    default:
      return "BASS";
  }
}

void StudioManager::SendToIdle() {
  isIdle = true;
  // The vocalist alternates between two idles, starting with TriggerIdle2. The others do not touch
  // the flag.
  const bool second = rotation_.curCharacterIndex == TAVO && std::exchange(isTavoIdle1, !isTavoIdle1);
  Performer().SetTrigger(second ? TRIGGER_IDLE2 : TRIGGER_IDLE);
}

}  // namespace zarvo
