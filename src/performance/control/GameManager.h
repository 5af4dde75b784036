#pragma once

#include "core/define/Career.h"
#include "core/runtime/Singleton.h"
#include "core/runtime/Timer.h"
#include "performance/clock/SongClock.h"
#include "performance/notes/PlayField.h"
#include "performance/score/NoteCounters.h"
#include "performance/stems/StemRules.h"

namespace zarvo {

class Camera;
class CameraShake;
class CharactersController;
class ParticleStageController;
class ViewInGame;
class ViewPauseMenu;
struct SongDifficulty;
struct TrackingEventPlayedMission;
namespace Tracking {
enum class Mode;
enum class ResultGamePlay;
}  // namespace Tracking

// The controller of a performance. Its bases keep the song time, the notes and their counts; the
// groups of operations below each have the file that they name. See docs/performance.md.
class GameManager final : public LazySingleton<GameManager>,
                          public SongClock,
                          public PlayField,
                          public NoteCounters {
 public:
  static constexpr std::string_view kObjectName = "GameManager";
  static bool HasInstance() { return InstanceSlot<GameManager>(); }

  Handle<ViewInGame> viewInGame;
  Handle<Camera> gameCamera;  // the play field's
  Define::CHARACTERS mainVocal = Define::CHARACTERS::TAVO_VELMANE;
  std::vector<float> listTimeMissNote;  // the due times of this song's misses

  // GameManager.cpp: the states and their frames.
  // Also runs the entry action of INIT, RESET, SCENARIO and INTRO.
  void SetState(Define::GAME_STATE next);
  void SetStateNone() { state = Define::GAME_STATE::NONE; }
  Define::GAME_STATE GetState() const { return state; }
  bool IsEndgame() const { return state == Define::GAME_STATE::ENDGAME; }
  // Notes travel and are judged: INGAME or SPECIAL_MOVE, and not paused.
  bool IsBeingPlayed() const;
  void GameUpdate();
  Camera* GetMainCamera() const;

  // SetUp.cpp
  void InitData(bool isReplay);
  // A replay keeps the chart.
  void ResetData(bool isReplay);
  void ResetAndInitData();
  void ResetAndDestroyNotes();
  bool IsResetting() const { return isReset; }
  // Plays every effect once, behind the loading screen.
  void PreloadIngameParticles();
  void StopAllIngameParticles();
  void StopAllIngameParticlesBasic();

  // Stems.cpp
  // Starts the stems `delay` seconds after the next frame, unless they have been started.
  void PlayAudio(float delay);
  void StopAudios();
  void DisableSong(int stem);
  void EnableSong(int stem);
  void EnableSongHalfVolume(int stem);
  // A run of misses lasts until the next hit, and a long one cancels the concert.
  void SetMissingNote(bool isMissing);

  // SpecialMove.cpp
  void SetStateSpecialMove();
  bool CanPerformSpecialMove() const;
  void UpdateSpecialMove(float seconds);
  // The band's move is over.
  void StopStageAndUI_SM_Effect();
  bool IsStateSpecialMove() const { return state == Define::GAME_STATE::SPECIAL_MOVE; }
  bool IsAutoCollect() const { return subState == Define::GAME_SUB_STATE::AUTO_COLLECT; }
  void IncreaseSpecialMoveTriggerCount() { ++specialMoveTriggerCount; }
  void IncreaseSpecialMoveActiveCount() { ++specialMoveActiveCount; }

  // Ending.cpp
  // The last note is due or past.
  bool IsCheckEndGame() const { return isCheckEndGame; }
  bool IsBoardGameFadeOut() const { return isFadeOut; }
  void RehearsalResult();
  void CheatFinishGame();

  // Pyrotechnics.cpp
  void PlayStageSMParticle(bool skipFireworkSound);
  void StopStageSMParticle(bool isStopImmediately);
  // The first of the bursts that end a concert.
  void PlayStageFireParticle();
  void PlayNextStageFireParticle();
  static void PlayFireworksSFX();

  // Pause.cpp
  // OnPauseGame also brings up the pause menu.
  void OnPauseGame();
  void OnPauseGameOnly();
  void OnResumeGame();
  void SetBackToGameCountdown();
  bool IsGamePaused() const { return isGamePaused; }
  // There is nothing to pause once the concert is cancelled or its result is up.
  bool CanPause() const;
  bool CanInterruptIngame() const;

  // Leaving.cpp
  void OnReplay();
  void OnRestartFromConcertCancelled();
  void OnNext();
  void OnBackToMainMenu();
  void OnSelectSong();
  // The caller starts the loader.
  void BackToOtherViewFromIngame();
  void SongSelectionFromConcertCancelled();
  void GoHomeFromConcertCancelled();

  // Results.cpp: what the song has earned on the chosen difficulty.
  int GetHighestPerfect() const { return highestPerfect; }
  void SetHighestPerfect(int streak) { highestPerfect = streak; }
  Define::DISC_TYPE GetDiscGained(int score) const;
  // 1 when `gained` reaches `disc` for the first time, else 0.
  int GetDiscEarned(Define::DISC_TYPE gained, Define::DISC_TYPE disc) const;
  int GetCoinEarned(Define::DISC_TYPE gained) const;
  void UpdatePerformSpecialMoves() const;
  void UpdatePerfectCombo() const;
  // Takes how many difficulties had each disc before this result was recorded.
  static void CheckNewAchievementDisc(int oldSilver, int oldGold, int oldPlatinum);
  static bool IsNeedCheckArchiveMemories(const SongDifficulty& record);

  // Stage.cpp
  static void StopAllCameras();
  void CameraShake() const;
  static void SetMissingNote(Define::CHARACTERS character, bool isMissing);

  // Telemetry.cpp
  static Tracking::Mode GetTrackingMode();
  // Fills in all but the result.
  void UpdateEventSingleMissionPlayed(TrackingEventPlayedMission& event) const;
  // Reports this play with that result. `cancelled` says that the concert was.
  void TrackMission(Tracking::ResultGamePlay result, bool cancelled = false) const;
  void TrackingEndGame() const;
  // Stores it as interrupted, to be reported at the next start should the game be closed now.
  void StoreInterruptedMission() const;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;

 private:
  static bool IsRehearsal();
  void BeginIntro();
  void UpdateIntro();
  void OpenSpawnGate();
  Routine RestartAfterNotesClear();

  Routine StartStems(float delay);
  bool HasPiano() const;
  void FadeStems(StemSet stems, float from, float to);
  void UpdateMutedStems();

  // These two give true when the performance has left INGAME and SPECIAL_MOVE.
  bool CheckConcertCancel();
  bool CheckEndOfSong();
  void UpdateEndGame();

  // Null while no stage is loaded.
  static CharactersController* Band();
  static void SetUpStage();
  void ResetStage();
  void StartConcertOnStage();
  Routine KeepMemberStatuses();
  void EndBandsSpecialMove() const;
  void EndSongOnStage();

  void FindStageParticles();
  void RepeatFireworks();

  bool HasSongToKeep() const;
  bool KeepsSongTime() const;
  void AbandonPause();

  Handle<ViewPauseMenu> viewPauseMenu;
  Handle<Camera> mainCamera;
  Handle<zarvo::CameraShake> cameraShake;
  // A note travels for `maxDuration` / `speedNote` seconds, of which the intro lasts TIME_INTRO less.
  float maxDuration = 20;
  float speedNote = 3;
  float TIME_INTRO = 7;
  float TIME_DELAY_AUDIO_TRACK = 0;  // a stem's fade, in seconds
  float HALF_VOLUME = 0.3f;
  int PLAY_PARTICLE_LOOP_MAX = 3;  // bursts of fireworks

  Define::GAME_STATE state = Define::GAME_STATE::NONE;
  Define::GAME_SUB_STATE subState = Define::GAME_SUB_STATE::NONE;
  bool isStartGame = false;
  bool isReset = false;
  bool isGamePaused = false;
  bool canSpawnNote = false;
  Timer timerControl;  // the intro's
  RoutineId restart_{};
  RoutineId memberStatuses_{};

  RoutineId stemStart_{};
  std::vector<float> arrTimeCounter;  // by stem: seconds since its miss, or -1
  StemSet silentStems_;
  bool isMissingNote = false;
  float missingTime = -1;

  Timer specialMoveTimer;
  int specialMoveTriggerCount = 0;  // moves that the band performed in this song
  int specialMoveActiveCount = 0;   // times that the meter filled, in all songs
  int highestPerfect = 0;

  std::vector<Handle<ParticleStageController>> stageParticleList;
  int stageFireParticleCount = 0;

  bool isCheckEndGame = false;
  bool isFadeOut = false;
  float timeControlEndGame = 0;
  double durationOfSong = 0;
  double durationTimelineOfSong = 0;  // 0 for a song without one
};

}  // namespace zarvo
