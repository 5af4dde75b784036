/*
 * Runs the main menu over the studio: OnEnable sets up the cameras, the tutorial, the buttons and
 * the marks, and OnDisable hands the cameras and the studio back. The tutorial step decides much
 * of what is shown, so it is brought up to date before anything reads it. A change of year goes
 * through an animation, which calls back into UpdateYearText. Update handles taps on the band
 * members and the back key.
 */
#include "flow/menu/ViewMainMenu.h"

#include "career/outfits/CostumeManager.h"
#include "career/results/TopBarUI.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "flow/menu/NewMarks.h"
#include "flow/popups/AndroidToast.h"
#include "flow/popups/MessagePopups.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Pointers.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/screens/Popups.h"
#include "services/reminders/LocalNotification.h"
#include "stage/band/CharactersController.h"
#include "stage/effects/BaseCamera.h"
#include "stage/studio/StudioCameras.h"
#include "stage/studio/StudioManager.h"

namespace zarvo {
namespace {

using Define::COSTUME_CHAR;
using Define::SFX;
using Define::TUTORIAL;

// Taps on the hidden button that open the debug menu.
constexpr int kTapsForCheats = 3;
// The names of the members' objects in the studio, by COSTUME_CHAR.
constexpr std::array<std::string_view, Define::kMemberCount> kMemberTags = {"Tavo", "Kelm", "Ulvo", "Doral"};

TUTORIAL Step() { return TutorialManager::Tutorial(); }

// Gives 0 when the database's text is not a number, the same value that curYear has before the
// first showing.
int LastUnlockedYear() { return ParseNumber<int>(Database::GetLastYearVenueUnlocked()).value_or(0); }

// Finds the member under a pixel. The ray may hit a collider deep inside a member's model, so the
// search climbs the parents until a name matches. The index of that name is cast to COSTUME_CHAR:
// a hit on a child of "Ulvo" gives index 2. The order of kMemberTags must therefore follow the
// enum. Hitting nothing, or nothing of a member, gives NONE.
COSTUME_CHAR MemberAt(const Camera& camera, Vec2 pixel) {
  const auto hit = Physics::Raycast(camera.ScreenPointToRay(pixel), std::numeric_limits<float>::max());
  for (const SceneObject* object = hit ? &hit->collider->Object() : nullptr; object;
       object = object->Parent()) {
    const auto tag = std::ranges::find(kMemberTags, object->Name());
    if (tag != kMemberTags.end()) return static_cast<COSTUME_CHAR>(tag - kMemberTags.begin());
  }
  return COSTUME_CHAR::NONE;
}

}  // namespace

void ViewMainMenu::UpdateInfoObjects() {
  using enum Define::TUTORIAL;
  TutorialManager::Instance()->InitState(Step());
  // Read again, since InitState may have changed the step.
  const TUTORIAL step = Step();
  // In these three steps the buttons are left as they are.
  if (step != STUDIO_1 && step != STUDIO_POPUP && step != STUDIO_2) FadeInButtons();
  StudioCameras* cameras = StudioCameras::Instance();
  if (cameras && (step == STUDIO_2 || step == STUDIO_FREE || step == DONE)) cameras->PlayCinematic();
  UpdateRehearsalButton();
  UpdateYearAndMarks();
  if (CharactersController* band = CharactersController::Instance()) band->UpdateCustome();
  topBarUI->UpdateResources();
}

void ViewMainMenu::UpdateRehearsalButton() {
  btnRehearsal->interactable = Step() == TUTORIAL::DONE;
  // The note stays until the player has entered the rehearsal once, and never shows while the
  // button is locked.
  objRehearsalNote->SetActive(btnRehearsal->interactable && !ProfileMgr::Instance().EnterRehearsal());
}

void ViewMainMenu::UpdateYearAndMarks() {
  // The first showing, with curYear at 0, writes the year directly. Later, with curYear at 1970
  // and 1971 unlocked, the animation plays instead, and curYear stays 1970 until the animation
  // calls UpdateYearText.
  if (curYear != 0 && curYear != LastUnlockedYear()) {
    yearAnim->Play("Year_Change");
    SFXManager::Instance()->Play(SFX::UI_YEAR_CHANGE);
  } else {
    UpdateYearText();
  }
  Game::Instance().AddAllNotifications();
  objArchiveNote->SetActive(HasNewArchiveFact());
  objBandNote->SetActive(HasNewPiece());
  objAchivementNote->SetActive(HasAchievementToClaim());
}

void ViewMainMenu::UpdateYearText() {
  curYear = LastUnlockedYear();
  for (Text* label : textTitle) label->SetNumber(curYear);
}

void ViewMainMenu::FadeInButtons() {
  const std::array<SceneObject*, 5> buttons = {&btnRehearsal->Object(), btnArchive, btnAchivement, btnBand,
                                               btnTour};
  // Copies the array, because the tween goes on calling this after the function has returned.
  const auto setAlpha = [buttons](float alpha) {
    for (const SceneObject* button : buttons) button->Get<Group>()->alpha = alpha;
  };
  for (SceneObject* button : buttons) button->SetActive(true);
  setAlpha(0);
  // Ends the fade before, or two tweens would write the same alpha.
  fade_.Kill();
  // Takes the duration and leaves 0 behind, so a fade time set on Game serves for one showing
  // only.
  fade_ = Animate(std::exchange(Game::Instance().fadeDuration, 0), setAlpha);
}

void ViewMainMenu::ShowPopupExit() {
  PopupYesNo::Ask("STR_EXIT_GAME", PopupExitYes);
  SFXManager::Instance()->Play(SFX::UI_MESSAGE_POP_UP);
}

void ViewMainMenu::PopupExitYes() { Application::Quit(); }

void ViewMainMenu::RegisterPN(int index) {
  if (Define::ENABLE_CHEAT()) Object().Get<LocalNotification>()->AddNotification(index, /*isCheat=*/true);
}

void ViewMainMenu::CheckTapOnMember() {
  const Touch* pointer = Input::Pointer();
  // Only the start of a touch counts, so holding or dragging does not open the wardrobe again.
  if (!pointer || pointer->phase != TouchPhase::Began) return;
  const Camera* camera = Camera::Main();
  // The comparison relies on the order of the TUTORIAL values: each step before STUDIO_FREE blocks
  // the tap.
  if (!StudioManager::Instance() || !camera || Step() < TUTORIAL::STUDIO_FREE ||
      Game::Instance().IsDisablingTouch() || Popups::AnyVisible())
    return;
  // A tap on a button must not also reach the member behind it.
  if (Pointers::IsOverControl(pointer->position)) return;

  const COSTUME_CHAR member = MemberAt(*camera, pointer->position);
  if (member == COSTUME_CHAR::NONE) return;
  // Set before the event, so that the screen it opens can find the chosen member.
  CostumeManager::Instance().CharIndex() = member;
  GameEventMgr::SendEvent("open_customization");
  SFXManager::Instance()->Play(SFX::UI_MENU_SELECT);
}

void ViewMainMenu::OnCheatTap() {
  // Counts 1, 2, 0, so every third tap sends the event. There is no time limit between taps.
  tapCount = (tapCount + 1) % kTapsForCheats;
  if (tapCount == 0) GameEventMgr::SendEvent("open_cheat");
}

void ViewMainMenu::Describe(Fields& fields) {
  fields.Required("textTitle", textTitle);
  fields.Required("yearAnim", yearAnim);
  fields.Required("cheatLeftTopBtn", cheatLeftTopBtn);
  fields.Required("btnArchive", btnArchive);
  fields.Required("btnAchivement", btnAchivement);
  fields.Required("btnBand", btnBand);
  fields.Required("btnTour", btnTour);
  fields.Required("btnRehearsal", btnRehearsal);
  fields.Required("objArchiveNote", objArchiveNote);
  fields.Required("objBandNote", objBandNote);
  fields.Required("objAchivementNote", objAchivementNote);
  fields.Required("objRehearsalNote", objRehearsalNote);
  fields.Required("topBarUI", topBarUI);
}

void ViewMainMenu::Awake() {
  // Start runs later and tests the handle, since the button may be gone by then.
  if (!Define::ENABLE_CHEAT()) cheatLeftTopBtn->Object().Destroy();
}

void ViewMainMenu::OnEnable() {
  Game& game = Game::Instance();
  // Nothing is set up before the game's data is ready.
  if (!game.m_IsInitData) return;
  game.SetViewState(Define::VIEW::MAIN_MENU);
  game.ActiveStudioCamera(false);
  if (BaseCamera* camera = BaseCamera::Instance()) camera->ActiveBaseCamera();
  if (StudioManager* studio = StudioManager::Instance()) studio->ActiveStudio();

  // Comes before the rehearsal button and the fade, which both read the step.
  TutorialManager::Instance()->UpdateState();
  UpdateRehearsalButton();
  game.OpenPopupRating();
  ProfileMgr::Instance().ShowPopupConflict();
  UpdateYearAndMarks();
  if (Step() >= TUTORIAL::STUDIO_FREE) FadeInButtons();
  game.DestroyObjInit();
  SFXManager::Instance()->UnloadMusic();
}

void ViewMainMenu::Start() {
  if (cheatLeftTopBtn) cheatLeftTopBtn->onClick.Add(*this, [this] { OnCheatTap(); });
}

void ViewMainMenu::Update() {
  CheckTapOnMember();
  if (!GameUtils::Instance().IsActiveBackKey()) return;
  // While a menu step of the tutorial runs, or touch is disabled, the back key gives only a notice
  // and no question about leaving.
  if (TutorialManager::IsStepInMenu() || Game::Instance().IsDisablingTouch())
    return AndroidToast::ShowCannotBack();
  ShowPopupExit();
  SFXManager::Instance()->Play(SFX::UI_MENU_BACK);
}

void ViewMainMenu::OnDisable() {
  // Undoes what OnEnable did. Each instance is tested first, as it may already be gone when the
  // game shuts down.
  if (Game* game = FindInstance<Game>()) game->ActiveStudioCamera(true);
  if (BaseCamera* camera = BaseCamera::Instance()) camera->DeactiveBaseCamera();
  if (StudioManager* studio = StudioManager::Instance()) {
    StudioCameras::StopSFX_Loop();
    studio->StopAudio();
    studio->DeactiveStudio();
  }
}

}  // namespace zarvo
