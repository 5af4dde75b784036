/*
 * Runs the download screen as a state machine in which SetState shows the widgets of each state.
 * OnEnable enters INIT once the game data is ready, and that state asks AssetBundleMgr for the
 * size at once and waits for OnSize. OnSize leads to the question or to an error, and
 * DownloadBundle starts the run. From then on Update polls the manager each frame until the run
 * ends in FINISH_DOWNLOAD or ERROR.
 */
#include "services/downloads/ViewDownloadDLC.h"

#include <fmt/core.h>

#include "core/runtime/GameUtils.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "platform/base/Strings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/downloads/AssetBundleMgr.h"

namespace zarvo {
namespace {

// Multiplied by the frame time in Update, so the speed does not depend on the frame rate.
constexpr float kSpin = -120;  // degrees a second

// By Define::DLC_ERROR_TYPE.
constexpr std::string_view kErrorTexts[] = {
    "STR_DOWNLOAD_NO_NETWORK",
    "STR_DOWNLOAD_NO_SPACE",
    "STR_DOWNLOAD_NOTHING",
};

}  // namespace

void ViewDownloadDLC::SetState(STATE state) {
  using enum STATE;
  curState = state;
  const bool waiting = state == INIT || state == WAITING_AB_INFO;
  loadingIcon->SetActive(waiting);
  downloadPopup->SetActive(!waiting);
  YesNoContainer->SetActive(state == CONFIRM_DOWNLOAD);
  OkContainer->SetActive(state == FINISH_DOWNLOAD || state == ERROR);
  progessBar->SetActive(state == DOWNLOADING);

  const Localization& texts = Localization::Instance();
  if (state == CONFIRM_DOWNLOAD)
    textContent->SetText(
        ReplaceAll(texts.GetString("STR_DOWNLOAD_ASK"), "%s", fmt::format("{:.2f}", totalDownloadSize)));
  if (state == FINISH_DOWNLOAD) textContent->SetText(texts.GetString("STR_DOWNLOAD_DONE"));
  if (state == ERROR) textContent->SetText(texts.GetString(kErrorTexts[Index(errorType)]));
  if (state == INIT) {
    // Set before the request, because OnSize drops an answer that comes in any other state, even
    // one given during the call itself.
    curState = WAITING_AB_INFO;
    AssetBundleMgr::Instance().LoadABJson(
        [self = Handle<ViewDownloadDLC>(this)](float size) { self->OnSize(size); });
  }
}

void ViewDownloadDLC::DownloadBundle() {
  // Started before the state changes, since in DOWNLOADING Update takes a manager that is not
  // downloading for a finished run.
  AssetBundleMgr::Instance().DownloadBundle();
  SetState(STATE::DOWNLOADING);
}

void ViewDownloadDLC::OnDLCError(Define::DLC_ERROR_TYPE type) {
  // Stored first, because SetState reads it to pick the error text.
  errorType = type;
  SetState(STATE::ERROR);
}

void ViewDownloadDLC::Describe(Fields& fields) {
  fields.Required("loadingIcon", loadingIcon);
  fields.Required("downloadPopup", downloadPopup);
  fields.Required("textContent", textContent);
  fields.Required("YesNoContainer", YesNoContainer);
  fields.Required("OkContainer", OkContainer);
  fields.Required("progessBar", progessBar);
  fields.Required("progressFill", progressFill);
}

void ViewDownloadDLC::OnEnable() {
  if (Game::Instance().m_IsInitData) SetState(STATE::INIT);
}

void ViewDownloadDLC::Update() {
  if (curState != STATE::DOWNLOADING) {
    loadingIcon->SetLocalRotation(FromEuler({0, 0, kSpin * Time::Delta()}) * loadingIcon->LocalRotation());
    if (GameUtils::Instance().IsActiveBackKey()) GameEventMgr::SendEvent("go_back");
    return;
  }

  const AssetBundleMgr& downloads = AssetBundleMgr::Instance();
  textContent->SetText(
      fmt::format("Downloading {:.2f} / {:.2f} MB", downloads.GetProgressInMB(), totalDownloadSize));
  progressFill->amount = downloads.GetAssetBundleProgress();
  if (downloads.IsDownloading()) return;
  // Asked only after the run has stopped, so a failure is reported once and FINISH_DOWNLOAD means
  // that there was none.
  if (const auto failure = downloads.Failure()) return OnDLCError(*failure);
  SetState(STATE::FINISH_DOWNLOAD);
}

void ViewDownloadDLC::OnSize(float megabytes) {
  if (curState != STATE::WAITING_AB_INFO) return;
  totalDownloadSize = megabytes;
  // Covers both the -1 of a failed list and a 0 when there is nothing to fetch, so the player is
  // never asked to accept an empty download.
  if (megabytes <= 0) return OnDLCError(Define::DLC_ERROR_TYPE::OTHER);
  SetState(STATE::CONFIRM_DOWNLOAD);
}

}  // namespace zarvo
