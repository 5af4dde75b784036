#pragma once

#include <vector>

#include "core/define/Flow.h"
#include "core/runtime/Singleton.h"
#include "core/runtime/Timer.h"

namespace zarvo {

class Animator;
class Button;
class Canvas;
class Image;
class Note;
class Text;

// Leads a new player through two concerts and the menus, a step at a time. The groups of operations
// below each have the file that they name. See docs/tutorial.md.
class TutorialManager final : public SceneSingleton<TutorialManager> {
 public:
  // Where the pointing hand points.
  enum Direction { LEFT, RIGHT, UP, DOWN };

  Define::TUTORIAL tutorial = Define::TUTORIAL::DONE;
  // The song times that are still awaited, the next one last.
  std::vector<float> listTimeState;
  // The carousel's easy, medium and locked hard buttons of the song that comes next.
  std::vector<Handle<SceneObject>> listBtnSongMode;

  // Queries.cpp. Without a manager the step is DONE.
  static Define::TUTORIAL Tutorial();
  // A demonstration: the notes play themselves.
  static bool IsAutoCollect();
  // The player's turn after one.
  static bool IsKeepGoingState();
  // The tutorial holds the performance, which the player may then not pause.
  static bool IsNeedPause();
  // The first concert, in which a miss costs nothing.
  static bool IsInGamePart1();
  // The player is being led through the menus, and the back key is refused.
  static bool IsStepInMenu();
  static bool IsVenue();
  static bool IsSongState() { return IsSongStatePart1() || IsSongStatePart2(); }
  static bool IsSongStatePart1();
  static bool IsSongStatePart2();
  static bool IsPopup();
  static bool IsPopupInGame();

  // Steps.cpp: entering a step.
  void InitState(Define::TUTORIAL state);
  // `duration` is in unscaled seconds.
  void InitStateDelay(Define::TUTORIAL state, float duration);
  // Takes up the step of a profile that was just loaded or chosen, without its setup.
  void AdoptStep(Define::TUTORIAL saved);
  // Loads the first concert, which begins at the current step.
  static void LoadFirstConcert();
  void StartReplay(Define::TUTORIAL_TYPE type);
  void SkipTutorial();
  void SkipTutorialFromPause();
  void BackMainMenu();
  void BackSetting();

  // Transitions.cpp: leaving one. The screens call UpdateState when something happens that a step may
  // be waiting for.
  void UpdateState();
  void UpdateStateStudio();
  void OnOkPopup();
  void OnPrevPopup();
  // The back key over the popup: closes a screen's first visit, on either of its pages, as its last OK
  // does. False at the other steps, which only their buttons lead on from.
  bool OnBackPopup();
  // Each opens the popups of a screen's first visit.
  void SetEnterCustom();
  void SetEnterSpecialMove();
  void SetEnterRehearsal();
  void SetEnterAchivement();
  void SetEnterArchive();
  void AddListTimeStateBackup(float element) { listTimeStateBackup.push_back(element); }
  void PreLoadlistTimeState() { listTimeState = listTimeStateBackup; }
  // Takes the next checkpoint off the list if the song has passed it.
  bool IsNextState();

  // Texts.cpp. ShowScenario takes a finished text, and the others keys.
  void ShowPopup(std::string_view text, std::string_view textButton, bool showBtnPrev) const;
  void ShowScenario(std::string_view text, bool animText);
  void FadeInText();
  void HideScenario(bool fadeOut);
  void ShowTextDelay(std::string_view text, float delayTime);
  void HideTextDelay(float delayTime);
  void ShowText() const;
  void ShowText(std::string_view text) const;
  void HideText() const;

  // DemonstrationHands.cpp
  void SetHandLeftIdle() { handLeft.Play("Idle"); }
  void SetHandRightIdle() { handRight.Play("Idle"); }
  void FadeInHandLeft() { handLeft.FadeTo(1); }
  void FadeInHandRight() { handRight.FadeTo(1); }
  void FadeOutHandLeft() { handLeft.FadeTo(0); }
  void FadeOutHandRight() { handRight.FadeTo(0); }
  // Each shows its gesture slowly, before the first note that needs it arrives.
  void UpdateHandMotionTap();
  void UpdateHandMotionTapHold();
  void UpdateHandMotionMegaSwipe();
  void UpdateHandMotionSwipe();
  void UpdateHandMotionDrag();
  void HandLeftFadeInLeft();
  void HandLeftFadeInRight();
  void HandRightFadeInRight();
  // Plays along with a note that is about to reach its ring.
  void UpdateHand(const Note& note);
  void UpdateHandTemp(const Note& note);
  void FadeInHand(const Note& note);

  // PointingHand.cpp
  void UpdateHandUI(const Button& btn, SceneObject& trans, Direction direction);
  void UpdateHandObjectUI(SceneObject& object, SceneObject& trans, Direction direction);
  // Lifts the object above the backgrounds, for the eye and for fingers.
  void SetOrderObject(SceneObject& object);
  void PlayHandAnim() const;
  void ShowHand(float delay);
  void ActiveHand();
  void HideHand();
  void HideHandBG(float delay);
  void DeactiveHandBG();
  void SetHighlightObject(SceneObject& object);
  void UnSetHighlightObject(const SceneObject& object) const;
  void HighlightSongSelect();
  void SetObjectWithHand(SceneObject& card, SceneObject& trans);
  void UpdateHandObjectUIVenue();
  void SetButtonSongEasy(SceneObject& btnSongMode, SceneObject& handSongMode);
  void HideButtonInStudio() const { SetStudioButtons(false); }
  void ShowButtonInStudio() const { SetStudioButtons(true); }

  // Stems.cpp
  void FadeOutAudio(float timeDelay);
  void FadeInAudio(float timeDelay);
  static void PauseAudio();
  static void ResumeAudio();
  void PauseAudio(float delayTime) const;
  void ResumeAudio(float delayTime) const;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct DemonstrationHand {
    Handle<Animator> animator;
    Tween fade;

    void Play(std::string_view state);
    void Play(std::string_view state, float speed);
    // Only for a hand that is still at work, and at the speed that it has.
    void Continue(std::string_view state);
    void FadeTo(float alpha);
  };

  // The keys that the indicator names at a step.
  struct KeyHint {
    Define::TUTORIAL step{};
    std::string keys;  // a letter each

    void Describe(Fields& fields);
  };

  void SetUpConcertStep();
  void SetUpMenuStep();
  void EndFirstSong();
  void EndFirstConcert();
  void SetHandsIdle();
  static void SaveStep(Define::TUTORIAL step);
  // Ends all that a step has put on the screen or has planned.
  void ClearScreen();

  void UpdateTimer();
  void UpdateCheckpoints();
  void VisitFirst(bool hasVisited, Define::TUTORIAL popup);
  void EndFirstVisit(Define::TUTORIAL back, bool& hasVisited);

  // Telemetry.cpp
  void TrackEntering();
  void TrackPopupRead();
  void TrackCompleted() const;

  void UpdateKeyHint() const;
  DemonstrationHand& HandOf(const Note& note);
  void PlayHandLater(float seconds, DemonstrationHand& hand, std::string_view state, float speed);
  int RaisedOrder() const;
  void RaiseParts();
  void LowerObject();
  void UpdateBackgrounds() const;
  void SetStudioButtons(bool shown) const;

  Define::TUTORIAL preTutorial = Define::TUTORIAL::DONE;
  Define::TUTORIAL preTutorial2 = Define::TUTORIAL::DONE;  // where a pair of first-visit popups returns to
  std::vector<float> listTimeStateBackup;
  Timer timerControl;
  bool isNeedTrackTutorialComplete = false;

  Handle<SceneObject> indicator_;  // the plate that carries the line and the keys
  Handle<Text> textIndicator;
  std::vector<Handle<Text>> keyCaps_;  // each is hidden with its parent
  std::vector<KeyHint> keyHints_;
  Handle<SceneObject> scenario;
  Handle<Image> imgScenario;
  Handle<Text> contentScenario;
  Tween captionFade_;

  DemonstrationHand handLeft, handRight;

  Handle<SceneObject> handBG, lightBG;
  Handle<SceneObject> touchGuard_;  // keeps fingers off all else from before the dark background shows
  Handle<SceneObject> rockBar;
  Event onRockBarInit, onRockBarFull;

  Handle<Button> btnStudioShop, btnStudioPlay, btnStudioSetting, btnStudioAchievement, btnStudioHistory,
      btnStudioRehearsal;
  Handle<Button> btnCostumeDoral, btnCostumeNext, btnCostumePurchase, btnCostumeConfirm;
  Handle<Button> btnSongArrow, btnResultHome;
  Handle<SceneObject> handStudioShop, handStudioPlay;
  Handle<SceneObject> handCostumeDoral, handCostumeNext, handCostumePurchase, handCostumeConfirm;
  Handle<SceneObject> handSongArrow, handResultHome;
  Handle<SceneObject> btnSongModeEasy, handSongModeEasy;
  Handle<SceneObject> venueCard_, venueHand_;

  Handle<SceneObject> handControl;
  Vec3 originalPosition;
  Direction handDirection = LEFT;
  Handle<Canvas> canvasObj;
  int originalOrderLayer = 0;
  std::vector<std::pair<Handle<Canvas>, int>> raisedParts_;  // canvases inside it, and the orders they had
  Tween handDelay_;
  bool isGuarding_ = false;
  bool isDark_ = false;
};

}  // namespace zarvo
