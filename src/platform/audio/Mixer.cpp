/*
 * Keeps the DSP clock and turns the voices into a plan for the output. BeginFrame advances the
 * clock, steers it by the device or renders up to it for the sink, then moves the reading and
 * releases ended voices. Sources change voices against that reading during the frame, and EndFrame
 * publishes the result. Voices count in the reading and the output in device samples, so
 * publishing converts between them.
 */
#include "platform/audio/Mixer.h"

#include <stdexcept>

#include "platform/audio/MixerOutput.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Time.h"

namespace zarvo {
namespace {

std::size_t GroupOf(std::string_view parameter) {
  if (parameter == "MasterVolume") return static_cast<std::size_t>(MixerGroup::Music);
  if (parameter == "MasterSfxVolume") return static_cast<std::size_t>(MixerGroup::Effects);
  throw std::invalid_argument("the mixer has no parameter " + std::string(parameter));
}

// -20 decibels give a gain of 0.1 and 0 decibels give 1; from kSilence down it is exactly 0.
float GainOf(float decibels) { return decibels > Mixer::kSilence ? std::pow(10.0f, decibels / 20) : 0; }

}  // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

double Mixer::DspTime() {
  const Mixer& mixer = Global<Mixer>();
  const double now = ToSeconds(mixer.reading_);
  if (!Time::InFixedStep() || mixer.paused_ || mixer.frameScale_ <= 0) return now;
  // The distance to the step is in scaled time and the DSP clock is not, hence the division: at
  // scale 0.5, 0.02 s ahead becomes 0.04 s. The check above keeps a scale of 0 out of it.
  return now + (Time::FixedNow() + Time::kFixedStep - Time::Now()) / mixer.frameScale_;
}

Samples Mixer::Reading() { return Global<Mixer>().reading_; }

void Mixer::SetVolume(std::string_view parameter, float decibels) {
  Global<Mixer>().decibels_[GroupOf(parameter)] = decibels;
}

float Mixer::Volume(std::string_view parameter) { return Global<Mixer>().decibels_[GroupOf(parameter)]; }

void Mixer::SetPaused(bool paused) { Global<Mixer>().paused_ = paused; }

bool Mixer::IsPaused() { return Global<Mixer>().paused_; }

MixerOutput& Mixer::ConnectDevice(Samples latency) {
  latency_ = latency;
  output_ = std::make_unique<MixerOutput>(/*decodeInBackground=*/!Global<EngineOptions>().virtualClock);
  return *output_;
}

void Mixer::Record(Sink sink) {
  sink_ = std::move(sink);
  output_ = std::make_unique<MixerOutput>(/*decodeInBackground=*/false);
  recorded_ = 0;
  // This ties the recording's first sample to the present clock. It also sets DeviceStart, which
  // BeginFrame dereferences once there is a sink.
  clock_.Anchor(0);
}

void Mixer::BeginFrame(double seconds) {
  // Tests and tools start sounds between frames too.
  if (sink_) Publish();

  const Samples before = clock_.Now();
  clock_.Advance(seconds);
  if (sink_) {
    RecordUpTo(clock_.Now() - *clock_.DeviceStart());
  } else if (const auto handed = output_ ? output_->HandedAt(Time::UnscaledNow()) : std::nullopt) {
    // Sound is heard later than it is handed over: 4800 samples handed with a latency of 480 mean
    // 4320 played.
    clock_.Follow(*handed - static_cast<double>(latency_), seconds);
  }

  // The difference includes the steering by Follow, so the reading keeps in step with the device.
  if (!paused_) reading_ += clock_.Now() - before;
  frameScale_ = Time::Scale();
  voices_.ReleaseEnded(reading_);
}

void Mixer::EndFrame() { Publish(); }

// The output hears of a whole frame's changes at once, so it treats all stems alike.
void Mixer::Publish() {
  if (!output_ || !clock_.DeviceStart()) return;
  // With the clock at 10000, the reading at 8000 after a pause of 2000, and a device start of
  // 1000, this is 1000: an origin of 8000 becomes device sample 9000.
  const Samples toDevice = clock_.Now() - reading_ - *clock_.DeviceStart();

  MixPlan& plan = output_->NextPlan();
  for (std::size_t i = 0; i < kVoiceCount; ++i) {
    const Voice& voice = voices_[i];
    const Samples elapsed = voice.head.Elapsed(reading_);
    plan[i] = {.take = voice.take,
               .origin = voice.head.origin + toDevice,
               .end = voice.head.loop ? VoicePlan::kEndless : voice.head.length,
               .restingAt = elapsed,
               .gain = voice.volume * voice.scale * GainOf(decibels_[static_cast<std::size_t>(voice.group)]),
               .running = voice.owner && !voice.head.pausedAt && !paused_,
               .inStep = voice.inStep};
    output_->Supply(i, voice, elapsed);
  }
  output_->Publish();
}

void Mixer::RecordUpTo(Samples end) {
  std::array<StereoSample, 1024> buffer;
  while (recorded_ < end) {
    // The last piece may be short: 2500 missing samples go out as 1024, 1024 and 452.
    const auto piece = std::span(buffer).first(std::min<Samples>(end - recorded_, buffer.size()));
    // A recording output does not decode in the background, so each piece is decoded for here
    // before it is rendered.
    output_->Decode();
    output_->Render(piece, Time::UnscaledNow());
    sink_(piece);
    recorded_ += std::ssize(piece);
  }
}

}  // namespace zarvo
