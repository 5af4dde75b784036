/*
 * Runs the song carousel: it fills the pages from the database, moves between them, and starts the
 * chosen song. Arrows and swipes both end in SetSelectSongIndex, which glides to the page, cues
 * its preview and copies the choice into Game. currentScrollIndex is the page chosen, which the
 * scroll value reaches only when the glide is done. Both the screen's play button and a page's own
 * difficulty buttons end in LoadingStadiumAndGameplay.
 */
#include "flow/tour/ViewSelectSong.h"

#include "core/catalogue/Database.h"
#include "core/text/Localization.h"
#include "flow/loading/LoadingManager.h"
#include "flow/popups/AndroidToast.h"
#include "flow/popups/MultiUnderlay.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tour/PaginationDot.h"
#include "flow/tour/SelectSong_SongInfo.h"
#include "flow/tour/TourRules.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/screens/Screens.h"

namespace zarvo {
namespace {

constexpr float kArrowRest = 0.25f;
constexpr float kUnderlayDelay = 0.1f;

}  // namespace

void ViewSelectSong::Describe(Fields& fields) {
  fields.Required("title", title);
  fields.Required("pageTemplate", pageTemplate_);
  fields.Required("dotTemplate", dotTemplate_);
  fields.Required("scrollRect", scrollRect);
  fields.Required("scrollContent", scrollContent);
  fields.Required("dotParentTrans", dotParentTrans);
  fields.Required("prevButton", prevButton);
  fields.Required("nextButton", nextButton);
  fields.Required("audioSource", preview_.audioSource);
}

void ViewSelectSong::Expose(Actions& actions) {
  actions("OnClickNextSong", &ViewSelectSong::OnClickNextSong);
  actions("OnClickPrevSong", &ViewSelectSong::OnClickPrevSong);
  actions("OnClickBack", &ViewSelectSong::OnClickBack);
  actions("OnClickGoHome", &ViewSelectSong::OnClickGoHome);
  actions("OnClickButtonPlay", &ViewSelectSong::OnClickButtonPlay);
}

void ViewSelectSong::OnEnable() {
  Game& game = Game::Instance();
  if (!game.m_IsInitData) return;
  game.SetViewState(Define::VIEW::SONG);
  TutorialManager::Instance()->UpdateState();
  if (game.mCurStadiumIndex >= 0) {
    Init();
    // Five pages lie at 0, 0.25, 0.5, 0.75 and 1. A single page lies at 0, which also avoids a
    // division by zero.
    const float distance = PageCount() > 1 ? 1 / static_cast<float>(PageCount() - 1) : 0;
    pos.resize(static_cast<std::size_t>(PageCount()));
    for (std::size_t i = 0; i < pos.size(); ++i) pos[i] = distance * static_cast<float>(i);
    // The index kept in Game may exceed the pages now in use. With no pages this gives -1.
    currentScrollIndex = std::min(game.mSongIndex, PageCount() - 1);
    // SetSelectSongIndex returns early when there is no page, so the arrows are set here as well;
    // for an index of -1 both are hidden.
    UpdateButtonsAndDots();
    SetSelectSongIndex(currentScrollIndex, 0);
  }
  scroll_pos.reset();
  // UpdateScroll turns dragging off during two tutorial steps and does not turn it on again.
  scrollRect->draggable = true;
  game.OpenPopupRating();
}

void ViewSelectSong::Update() {
  preview_.Update(Time::Delta());
  UpdateScroll();
  UpdateBackKey();
}

void ViewSelectSong::OnScreenResized() {
  FitPages();
  // The pages have a new width, so the current one is put back in place without a glide.
  GlideToCurrentPage(0);
}

void ViewSelectSong::OnClickNextSong() {
  // TurnByArrow makes the same test, but here it also keeps a surplus click from reaching the
  // tutorial.
  if (isClickLeftRight) return;
  TutorialManager::Instance()->UpdateState();
  TurnByArrow(1);
}

void ViewSelectSong::OnClickBack() {
  preview_.Stop();
  GlideToCurrentPage(0);
}

void ViewSelectSong::OnClickButtonPlay() {
  TutorialManager::Instance()->UpdateState();
  const auto* page = PageAt(currentScrollIndex);
  // A locked mode ends the click here. Otherwise Game holds the choice, and the page's trigger is
  // set next so that its difficulty buttons start nothing more.
  if (!page || !(*page)->SelectCurrentMode()) return;
  (*page)->SetPlayTrigger();
  GameEventMgr::SendEvent("select_song");
  LoadingStadiumAndGameplay();
}

void ViewSelectSong::LoadingStadiumAndGameplay() {
  preview_.Stop();
  LoadingManager::Instance().StartLoadingToEnterAP();
}

void ViewSelectSong::Init() {
  std::size_t page = 0;
  for (const ConcertVenues& venue : Database::GetConcertVenues()) {
    if (!venue.unlocked) continue;
    int songIdx = 0;
    for (const SongsInVenues* song : Database::GetSongInVenues(venue.ID)) {
      // Pages are made only when the list runs out and are reused on later visits, so each gets
      // its callback once.
      if (page == songList.size()) {
        songList.emplace_back(&Instantiate(*pageTemplate_, scrollContent));
        songList.back()->RegistryCallback([this] { LoadingStadiumAndGameplay(); });
        dotList.emplace_back(&Instantiate(*dotTemplate_, dotParentTrans));
      }
      songList[page]->Object().SetActive(true);
      dotList[page]->Object().SetActive(true);
      // songIdx starts again at 0 for each venue, while page runs on through all of them.
      songList[page++]->SetSongData(*song, songIdx++);
    }
  }
  // A profile chosen from the cloud may hold fewer venues than the one before it.
  for (std::size_t unused = page; unused < songList.size(); ++unused) {
    songList[unused]->Object().SetActive(false);
    dotList[unused]->Object().SetActive(false);
  }
  pageCount_ = static_cast<int>(page);
  FitPages();
}

const Handle<SelectSong_SongInfo>* ViewSelectSong::PageAt(int index) const {
  // songList also holds hidden pages: with six made and four in use, index 5 gives null.
  return index < pageCount_ ? FindAt(songList, index) : nullptr;
}

void ViewSelectSong::FitPages() const {
  const PageFit fit(Screen::Size());
  // The canvas is higher than BASE_HEIGHT on a narrow screen.
  const float unit = Handle(scrollRect->Object().Get<Box>())->Size().y / PageFit::BASE_HEIGHT;
  for (const Handle<SelectSong_SongInfo>& page : songList) {
    // On a 4:3 screen with a scroll view 1440 high, unit is 1.333, so the 1440 by 1080 page
    // becomes 1920 by 1440 and its scale of 0.735 becomes 0.98.
    Handle(page->Object().Get<Box>())->size = fit.size * unit;
    page->Object().SetLocalScale(Vec3(fit.scale * unit));
  }
}

void ViewSelectSong::SetSelectSongIndex(int index, float duration) {
  const auto* page = PageAt(index);
  if (!page) return;
  // Set before the calls below, because the glide and the buttons read it.
  currentScrollIndex = index;
  GlideToCurrentPage(duration <= -1 ? TIME_SCROLL : duration);
  UpdateButtonsAndDots();
  preview_.Cue((*page)->GetSongsInVenues().songName);
  // Page 5 belongs to venue 5 / 2 = 2. This holds as long as the unlocked venues come first in the
  // list and each fills kSongsPerVenue pages.
  UpdateTitle(index / kSongsPerVenue);
  Game::Instance().SetStadiumIndex(index / kSongsPerVenue);
  Game::Instance().mSongIndex = index;
}

void ViewSelectSong::GlideToCurrentPage(float duration) {
  const float* target = FindAt(pos, currentScrollIndex);
  if (!target) return;
  // The jump comes before the glide reads its start, so start and target are equal and nothing
  // moves.
  if (duration == 0) scrollRect->SetValue(*target);
  glide_.Kill();
  glide_ = Animate(duration, [this, from = scrollRect->Value(), to = *target](float progress) {
    scrollRect->SetValue(Lerp(from, to, progress));
  });
  // An arrow click thus blocks the arrows for about 0.4 + 0.25 seconds.
  glide_.OnComplete([this] { After(kArrowRest, [this] { FinishScroll(); }); });
}

void ViewSelectSong::UpdateButtonsAndDots() const {
  prevButton->SetActive(currentScrollIndex > 0);
  nextButton->SetActive(currentScrollIndex < PageCount() - 1);
  for (int i = 0; i < PageCount(); ++i) dotList[i]->SetFill(i == currentScrollIndex);
}

void ViewSelectSong::UpdateTitle(int venueIndex) {
  title->SetText(Localization::Instance().GetString(Database::GetConcertVenues().at(venueIndex).stadium));
  // The underlay stays hidden for a tenth of a second after the text changes, and is then shown
  // and updated.
  Handle(title->Object().Get<MultiUnderlay>())->SetActive(false);
  After(kUnderlayDelay, [this] { UpdateTitleUnderlay(); });
}

void ViewSelectSong::UpdateTitleUnderlay() const {
  Handle(title->Object().Get<MultiUnderlay>())->SetActive(true);
  GameUtils::UpdateTextUnderlay(*title);
}

void ViewSelectSong::TurnByArrow(int pages) {
  // A missing page has to be ruled out before the flag is set, since only a finished glide clears
  // it.
  if (isClickLeftRight || !PageAt(currentScrollIndex + pages)) return;
  isClickLeftRight = true;
  SetSelectSongIndex(currentScrollIndex + pages);
}

void ViewSelectSong::UpdateScroll() {
  // The page that the tutorial points at has to stay where it is.
  if (const Define::TUTORIAL step = TutorialManager::Tutorial();
      step == Define::TUTORIAL::SONG_TAP_FIRST_EASY || step == Define::TUTORIAL::SONG_TAP_SECOND_EASY) {
    scrollRect->draggable = false;
    return;
  }
  const Touch* finger = Input::Pointer();
  if (!finger || Screens::IsChanging()) return;
  if (finger->phase == TouchPhase::Began) {
    // The glide stops under a finger, or its own way would count as a swipe.
    caughtGliding_ = glide_.IsActive() || isClickLeftRight;
    // An arrow's glide is left to run, because its completion frees the arrows.
    if (!isClickLeftRight) glide_.Kill();
    scroll_pos = isClickLeftRight ? std::nullopt : std::optional(scrollRect->Value());
  }
  // From here on the finger has been lifted, and the swipe is judged once by the whole distance.
  if (finger->IsDown()) return;

  // Touching at 0.25 and lifting at 0.30 gives 0.05, which is over the 0.001 needed to turn one
  // page. While an arrow turns the page the distance counts as 0.
  const float deltaScroll = scroll_pos && !isClickLeftRight ? scrollRect->Value() - *scroll_pos : 0;
  const int page = PageAfterSwipe(currentScrollIndex, PageCount(), deltaScroll);
  if (page != currentScrollIndex) {
    SetSelectSongIndex(page);
  } else if (caughtGliding_ && !glide_.IsActive()) {
    // The touch stopped a glide and turned no page, so the pages would otherwise rest between two
    // places.
    GlideToCurrentPage(TIME_SCROLL);
  }
}

void ViewSelectSong::UpdateBackKey() const {
  if (Game::Instance().viewState == Define::VIEW::LOADING || !GameUtils::Instance().IsActiveBackKey()) return;
  if (TutorialManager::IsStepInMenu()) return AndroidToast::ShowCannotBack();
  GameEventMgr::SendEvent("go_back");
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

}  // namespace zarvo
