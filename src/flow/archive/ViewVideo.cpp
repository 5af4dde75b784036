/*
 * Plays one tour film and then leaves for the archive or the venue map. OnEnable picks the clip
 * from Game's venueID and starts a routine that prepares it, plays it and later settles the
 * volume. Skipping and a failed preparation both end in OnBack, which isLeaving_ limits to one run
 * per visit.
 */
#include "flow/archive/ViewVideo.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/assets/Resources.h"
#include "platform/base/Error.h"
#include "platform/engine/Log.h"
#include "platform/ui/graphics/Image.h"
#include "platform/video/VideoPlayer.h"

namespace zarvo {
namespace {

// A music volume at or below this counts as muted, and the film then stays at 0 throughout.
constexpr float kSilentVolume = 0.01f;
// A film opens at full volume, and then follows the music's.
constexpr float kVolumeDelay = 1.25f;

// The venue's place among the archive's pages that have a venue; -1 when none is its own.
int VideoIndexOf(std::string_view venueID) {
  // Pages without a venue are not counted. If the pages' venues are none, A, none, B, then B gives
  // 1, so TOUR_VIDEOS must follow the order of the pages that have one.
  int index = 0;
  for (const Archive& page : Database::GetListArchive()) {
    if (page.VENUE_ID.empty()) continue;
    if (page.VENUE_ID == venueID) return index;
    ++index;
  }
  return -1;
}

}  // namespace

void ViewVideo::Describe(Fields& fields) {
  fields.Required("videoPlayer", videoPlayer);
  fields.Required("rawImage", rawImage);
  fields.Required("skipButton", skipButton_);
}

void ViewVideo::Expose(Actions& actions) {
  actions("OnBack", &ViewVideo::OnBack);
  actions("OnSkip", &ViewVideo::OnSkip);
}

void ViewVideo::OnEnable() {
  isLeaving_ = false;
  if (Game::Instance().venueID.empty()) return;
  Game::Instance().SetViewState(Define::VIEW::VIDEO);
  skipButton_->SetActive(!TutorialManager::IsStepInMenu());
  PlayVideo();
}

void ViewVideo::Update() {
  if (GameUtils::Instance().IsActiveBackKey()) OnSkip();
}

void ViewVideo::PlayVideo() {
  indexVideo = VideoIndexOf(Game::Instance().venueID);
  const std::string_view* path = FindAt(Define::TOUR_VIDEOS, indexVideo);
  videoPlayer->SetClip(path ? Resources::TryLoad<VideoClip>(*path) : nullptr);
  StartRoutine(PrepareAndPlay());
}

Routine ViewVideo::PrepareAndPlay() {
  Log::Info("Preparing Video");
  try {
    videoPlayer->Prepare();
  } catch (const ContentError& error) {
    // The error goes no further than the log; the IsPrepared check below then takes the player out
    // of the screen.
    Log::Error("{}", error.what());
  }
  // After this wait, a failure cannot call OnBack from within OnEnable.
  co_await NextFrame();
  if (!videoPlayer->IsPrepared()) co_return OnBack();

  const bool isAudible = ProfileMgr::Instance().MusicVolume() > kSilentVolume;
  videoPlayer->SetVolume(isAudible ? 1 : 0);
  videoPlayer->Play();
  rawImage->sprite = Sprite::Of(videoPlayer->Picture());
  // Replaces the black that OnBack leaves on the image.
  rawImage->color = Color();
  co_await Seconds(kVolumeDelay);
  if (isAudible) UpdateVolume();
}

void ViewVideo::StopVideo() {
  videoPlayer->SetClip(nullptr);
  videoPlayer->SetVolume(1);
}

void ViewVideo::UpdateVolume() { videoPlayer->SetVolume(ProfileMgr::Instance().MusicVolume()); }

void ViewVideo::OnBack() {
  // A second call would send another event and could finish the venue's unlock twice.
  if (std::exchange(isLeaving_, true)) return;
  StopVideo();
  rawImage->sprite = nullptr;
  rawImage->color = {0, 0, 0};

  Game& game = Game::Instance();
  // Coming from the map, the venue's unlock still has to be completed; from the archive there is
  // only the way back.
  if (game.preViewState != Define::VIEW::VENUE) return GameEventMgr::SendEvent("go_archive");
  GameEventMgr::SendEvent("go_venue");
  game.VenueTourVideoFinished();
}

void ViewVideo::OnSkip() {
  // Only this path refuses during the tutorial. OnBack does not ask, so a film that fails to
  // prepare cannot trap the player.
  if (TutorialManager::IsStepInMenu()) return AndroidToast::ShowCannotBack();
  OnBack();
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

}  // namespace zarvo
