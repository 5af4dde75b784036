#pragma once

#include "core/define/Flow.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Image;
class Text;

// The download screen: asks the player to accept the size, then shows the progress and the outcome.
class ViewDownloadDLC final : public Component {
 public:
  enum class STATE { NONE, INIT, WAITING_AB_INFO, CONFIRM_DOWNLOAD, DOWNLOADING, FINISH_DOWNLOAD, ERROR };

  STATE GetState() const { return curState; }
  void SetState(STATE state);
  void DownloadBundle();
  void OnDLCError(Define::DLC_ERROR_TYPE type);

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("DownloadBundle", &ViewDownloadDLC::DownloadBundle); }
  void OnEnable() override;
  void Update() override;

 private:
  void OnSize(float megabytes);

  Handle<SceneObject> loadingIcon, downloadPopup, YesNoContainer, OkContainer, progessBar;
  Handle<Image> progressFill;
  Handle<Text> textContent;

  STATE curState = STATE::NONE;
  Define::DLC_ERROR_TYPE errorType = Define::DLC_ERROR_TYPE::OTHER;
  float totalDownloadSize = 0;  // megabytes
};

}  // namespace zarvo
