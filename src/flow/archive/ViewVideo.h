#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Image;
class VideoPlayer;

// Plays the tour video of Game's venue, for the archive or for an unlock on the map. However it ends,
// even with a film that cannot be played, that unlock is completed.
class ViewVideo final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;

  void PlayVideo();
  void StopVideo();
  void UpdateVolume();
  void OnBack();
  // The back key, or the button that stands for it. The tutorial refuses both.
  void OnSkip();

 private:
  Routine PrepareAndPlay();

  Handle<VideoPlayer> videoPlayer;
  Handle<Image> rawImage;
  Handle<SceneObject> skipButton_;
  int indexVideo = -1;
  bool isLeaving_ = false;
};

}  // namespace zarvo
