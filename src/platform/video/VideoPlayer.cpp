/*
 * Plays a clip by asking the audio clock which frame is due and decoding on to it. Play gives the
 * picture's playhead and the voice the same origin, a little ahead of the clock. Update turns the
 * playhead's position into a frame number until the head ends or a frame is damaged, and either
 * leads to Finish. Prepare makes the reader and the texture, and Stop drops them.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Error.h"
#include "platform/engine/Log.h"
#include "platform/render/Texture.h"

namespace zarvo {
namespace {

// Time for the device to get the sound's first sample.
constexpr Samples kHeadStart = kSampleRate / 20;

Voices& AllVoices() { return Global<Mixer>().AllVoices(); }

}  // namespace

void VideoPlayer::Describe(Fields& fields) {
  fields("clip", clip_);
  fields("volume", volume_);
  fields("finished", finished);
}

void VideoPlayer::Update() {
  if (!head_) return;
  if (head_->HasEnded(Mixer::Reading())) return Finish();

  // At 30 frames a second, 1.5 seconds give frame 45. The cap keeps a position close to the end
  // from asking for a frame past the last.
  const double frames = ToSeconds(head_->Position(Mixer::Reading())) * reader_->FramesPerSecond();
  const int frame = std::min(static_cast<int>(frames), reader_->FrameCount() - 1);
  if (std::exchange(shownFrame_, frame) == frame) return;
  try {
    reader_->Read(frame, picture_->Edit());
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    Finish();
  }
}

void VideoPlayer::SetClip(Asset<VideoClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void VideoPlayer::Prepare() {
  if (!clip_ || reader_) return;
  reader_.emplace(*clip_);
  picture_ = std::make_shared<Texture>(reader_->Width(), reader_->Height());
  std::uint8_t* rgba = picture_->Edit();
  // Alpha is the last of each four bytes, at 3, 7, 11 and so on.
  for (std::size_t alpha = 3; alpha < picture_->Pixels().size(); alpha += 4) rgba[alpha] = 255;
}

void VideoPlayer::Play() {
  if (!clip_ || !IsEnabled() || !Object().IsActive()) return;
  Prepare();
  // The reader only goes forwards, so once a frame was shown the film needs a new one to begin
  // again.
  if (std::exchange(shownFrame_, -1) >= 0) reader_.emplace(*clip_);

  const Samples start = Mixer::Reading() + kHeadStart;
  head_ = {.origin = start, .length = ToSamples(reader_->FrameCount() / reader_->FramesPerSecond())};
  AllVoices().Stop(this);
  AllVoices().Start({.owner = this,
                     .clip = clip_->Sound(),
                     .head = {.origin = start, .length = clip_->Sound()->SampleCount()},
                     .volume = Clamp01(volume_),
                     .inStep = true});
}

void VideoPlayer::Stop() {
  AllVoices().Stop(this);
  head_.reset();
  reader_.reset();
  picture_.reset();
}

void VideoPlayer::SetVolume(float volume) {
  volume_ = volume;
  AllVoices().ForEachOf(this, [volume](Voice& voice) { voice.volume = Clamp01(volume); });
}

// The last picture stays.
void VideoPlayer::Finish() {
  AllVoices().Stop(this);
  head_.reset();
  // Raised last, so that a listener can call Play and keep what it starts.
  finished();
}

}  // namespace zarvo
