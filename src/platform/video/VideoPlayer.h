#pragma once

#include "platform/audio/Playhead.h"
#include "platform/scene/Component.h"
#include "platform/video/TheoraReader.h"
#include "platform/video/VideoClip.h"

namespace zarvo {

class Texture;

// Plays a film into a texture. Picture and sound both follow the DSP clock, so a slow frame drops
// pictures and never puts the two out of step. It stops when it is disabled.
class VideoPlayer : public Component {
 public:
  // Raised once when the film has run to its end, or at a damaged frame, which is logged.
  Event finished;

  void Describe(Fields& fields) override;
  void Update() override;
  void OnDisable() override { Stop(); }

  // Stops the last one. With null it lets go of the film and its picture.
  void SetClip(Asset<VideoClip> clip);
  // Makes the picture, and with that it is prepared. It does nothing without a clip.
  void Prepare();
  bool IsPrepared() const { return reader_.has_value(); }
  // Null unless it is prepared; black until it plays.
  Asset<Texture> Picture() const { return picture_; }

  // From the beginning.
  void Play();
  // Lets go of the picture too.
  void Stop();
  bool IsPlaying() const { return head_.has_value(); }

  // The sound goes straight to the output, in no group. 0 turns it off.
  void SetVolume(float volume);

 private:
  void Finish();

  Asset<VideoClip> clip_;
  float volume_ = 1;
  std::optional<TheoraReader> reader_;
  std::shared_ptr<Texture> picture_;
  std::optional<Playhead> head_;
  int shownFrame_ = -1;
};

}  // namespace zarvo
