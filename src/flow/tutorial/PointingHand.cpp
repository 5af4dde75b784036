// Singling out one thing on a screen: the pointing hand, the two backgrounds and the studio's buttons.

#include "flow/tutorial/TutorialManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {
namespace {

constexpr float kHandDelay = 0.1f;

// A new canvas has the order that the object was drawn in.
Canvas& CanvasOf(SceneObject& object) {
  // Gives the object's own canvas if it has one. Otherwise the order is read before the canvas is
  // added, so the new canvas cannot affect the answer.
  if (Canvas* own = object.Get<Canvas>()) return *own;
  const int order = UiTree::PlacementOf(object).order;
  Canvas& added = object.AddComponent<Canvas>();
  added.order = order;
  return added;
}

}  // namespace

void TutorialManager::UpdateHandUI(const Button& btn, SceneObject& trans, Direction direction) {
  UpdateHandObjectUI(btn.Object(), trans, direction);
}

// HideHand must come first: it puts the previous hand back at originalPosition and clears the
// guard, and both are set anew below. The guard is up at once, while the hand and the dark
// background wait for the delay.
void TutorialManager::UpdateHandObjectUI(SceneObject& object, SceneObject& trans, Direction direction) {
  HideHand();
  SetOrderObject(object);
  handControl = &trans;
  originalPosition = trans.LocalPosition();
  handDirection = direction;
  isGuarding_ = true;
  ShowHand(kHandDelay);
  UpdateBackgrounds();
}

void TutorialManager::SetOrderObject(SceneObject& object) {
  canvasObj = &CanvasOf(object);
  // An object that is already raised keeps the order saved earlier. With the background at 10, a
  // button at 2 saves 2 and goes to 11; a second call must not save 11, or LowerObject would leave
  // it on top.
  if (canvasObj->order != RaisedOrder()) originalOrderLayer = std::exchange(canvasObj->order, RaisedOrder());
  RaiseParts();
}

// A label with a sort order of its own would be left behind its object.
void TutorialManager::RaiseParts() {
  if (!canvasObj) return;
  // Only parts below the raised order are moved and noted, so a repeated call picks up canvases
  // added since the last one without recording any part twice.
  canvasObj->Object().ForEach<Canvas>([this](Canvas& part) {
    if (part.order < RaisedOrder())
      raisedParts_.emplace_back(&part, std::exchange(part.order, RaisedOrder()));
  });
}

int TutorialManager::RaisedOrder() const { return Handle(handBG->Get<Canvas>())->order + 1; }

// The list is emptied as it is taken, so a second call changes nothing. Parts may have been
// destroyed with their screen, and those are passed over.
void TutorialManager::LowerObject() {
  if (canvasObj) canvasObj->order = originalOrderLayer;
  canvasObj = nullptr;
  for (const auto& [part, order] : std::exchange(raisedParts_, {})) {
    if (part) part->order = order;
  }
}

// The names must stay in the order of the Direction values that index them. DOWN has no state here
// and must not reach the array.
void TutorialManager::PlayHandAnim() const {
  constexpr std::string_view kStates[] = {"Point_Left", "Point_Right", "Point_Up"};
  if (handDirection != DOWN) Handle(handControl->Get<Animator>())->Play(kStates[handDirection]);
}

void TutorialManager::ShowHand(float delay) {
  handDelay_ = After(delay, [this] { ActiveHand(); });
}

// The parts are raised once more because the object may have gained canvases during the delay. The
// dark background shows at the next UpdateBackgrounds.
void TutorialManager::ActiveHand() {
  if (!handControl) return;
  isDark_ = true;
  RaiseParts();
  handControl->SetActive(true);
  PlayHandAnim();
}

// The pending delay is killed before anything else, or it could show the next step's hand too
// early. The backgrounds go even when no hand is out.
void TutorialManager::HideHand() {
  handDelay_.Kill();
  DeactiveHandBG();
  if (!handControl) return;
  handControl->SetLocalPosition(originalPosition);
  handControl->SetActive(false);
  handControl = nullptr;
}

// The step is remembered with the delay: if the tutorial has moved on by then, the backgrounds
// belong to another step and stay.
void TutorialManager::HideHandBG(float delay) {
  After(delay, [this, step = tutorial] {
    if (tutorial == step) DeactiveHandBG();
  });
}

void TutorialManager::DeactiveHandBG() {
  isGuarding_ = isDark_ = false;
  UpdateBackgrounds();
}

// They go with the screen of the thing that is pointed at, or they would cover a video or the loader.
void TutorialManager::UpdateBackgrounds() const {
  const bool isInView = canvasObj && canvasObj->Object().IsActive();
  touchGuard_->SetActive(isGuarding_ && isInView);
  handBG->SetActive(isDark_ && isInView);
}

void TutorialManager::SetHighlightObject(SceneObject& object) {
  SetOrderObject(object);
  lightBG->SetActive(true);
}

// Lowers the canvas only if it is still raised, so an object that was never highlighted, or was
// lowered already, keeps its order. The light background goes either way.
void TutorialManager::UnSetHighlightObject(const SceneObject& object) const {
  if (Canvas* canvas = object.Get<Canvas>(); canvas && canvas->order == RaisedOrder())
    canvas->order = originalOrderLayer;
  lightBG->SetActive(false);
}

void TutorialManager::HighlightSongSelect() {
  for (SceneObject* button : listBtnSongMode) SetHighlightObject(*button);
}

// Only notes the card and its hand. UpdateHandObjectUIVenue points at them later, and does nothing
// as long as no card has been given.
void TutorialManager::SetObjectWithHand(SceneObject& card, SceneObject& trans) {
  venueCard_ = &card;
  venueHand_ = &trans;
}

void TutorialManager::UpdateHandObjectUIVenue() {
  if (venueCard_) UpdateHandObjectUI(*venueCard_, *venueHand_, LEFT);
}

void TutorialManager::SetButtonSongEasy(SceneObject& btnSongMode, SceneObject& handSongMode) {
  btnSongModeEasy = &btnSongMode;
  handSongModeEasy = &handSongMode;
}

void TutorialManager::SetStudioButtons(bool shown) const {
  for (const Button* button : {btnStudioShop, btnStudioPlay, btnStudioSetting, btnStudioAchievement,
                               btnStudioHistory, btnStudioRehearsal})
    button->Object().SetActive(shown);
}

}  // namespace zarvo
