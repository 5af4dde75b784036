/*
 * Drives a director by hand from song time: UpdateTimeline steps it to the song time since the
 * start, less the time spent frozen. Muting works through the bindings, as Bind gives the tracks
 * either their real targets or null. Init has to come first, since the other playback methods use
 * the director that it sets.
 */
#include "stage/moves/SpecialMoveTimeline.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Random.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalReceiver.h"
#include "stage/SongClock.h"
#include "stage/moves/SpecialMoveAssets.h"

namespace zarvo {

void SpecialMoveTimeline::Init(PlayableDirector* director) {
  playableDirector = director ? director : Object().Get<PlayableDirector>();
  delayTime = 0;
  Reinit(INDEX);
}

void SpecialMoveTimeline::Reinit(Define::SPECIALMOVE_ID_INDEX id) {
  if (const SpecialMoveAssets* assets = SpecialMoveAssets::Instance())
    playableDirector->SetTimeline(assets->TimelineOf(id));
  // A newly loaded timeline stays without targets until StartTimeline binds them, so it cannot
  // pose the member early.
  MuteTrack();
}

bool SpecialMoveTimeline::HasTimeline() const { return playableDirector->Timeline() != nullptr; }

bool SpecialMoveTimeline::IsPianoMove() const {
  return Contains(ToLower(Object().Name()), Define::PianoAnimName);
}

void SpecialMoveTimeline::StartTimeline() {
  UnmuteTrack();
  startTime = SongTime();
  playableDirector->SetTime(0);
  playableDirector->Play();
  canUpdate = true;
}

void SpecialMoveTimeline::UpdateTimeline() {
  // While frozen, the director is stepped to the same pauseTime each frame, which holds the pose.
  if (IsPlaying()) UpdateTime(canUpdate ? SongTime() - (startTime + delayTime) : pauseTime);
}

void SpecialMoveTimeline::UpdateTime(float time) { playableDirector->StepTo(time); }

void SpecialMoveTimeline::MyPause() {
  canUpdate = false;
  pauseTime = static_cast<float>(playableDirector->CurrentTime());
}

void SpecialMoveTimeline::MyResume() {
  canUpdate = true;
  // Works out the whole delay since the start, so repeated freezes need no adding up. Started at
  // 40, frozen at 1.5 and resumed at 42.2, the delay is 0.7, and the move goes on from 42.2 - 40.7
  // = 1.5.
  delayTime = SongTime() - startTime - pauseTime;
  pauseTime = 0;
}

void SpecialMoveTimeline::MyStop() {
  MuteTrack();
  playableDirector->Stop();
  canUpdate = false;
  startTime = delayTime = pauseTime = 0;
}

void SpecialMoveTimeline::MyReset() {
  MyStop();
  playableDirector->Play();
  canUpdate = true;
}

void SpecialMoveTimeline::MuteTrack() { Bind(nullptr, nullptr); }

void SpecialMoveTimeline::UnmuteTrack() { Bind(characterAnimator, signalReceiver); }

void SpecialMoveTimeline::SetSpecialMovePoints(std::span<const Handle<SceneObject>> points) {
  specialMovePoints.clear();
  // Positions are copied here, so points that move later have no effect until this is called
  // again.
  for (const SceneObject* point : points) specialMovePoints.push_back(point->LocalPosition());
}

Vec3 SpecialMoveTimeline::GetRandomSpecialMovePoint() const {
  return HasSpecialMovePoints() ? Global<Random>().Pick(specialMovePoints) : Vec3();
}

void SpecialMoveTimeline::Describe(Fields& fields) {
  BaseSpecialMove::Describe(fields);
  fields.Required("characterAnimator", characterAnimator);
  fields("signalReceiver", signalReceiver);
  fields("needToPrepare", needToPrepare);
}

void SpecialMoveTimeline::Bind(Animator* animator, SignalReceiver* receiver) {
  if (!HasTimeline()) return;
  const std::vector<TimelineTrack>& tracks = playableDirector->Timeline()->tracks;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (tracks[i].IsSignalTrack()) {
      playableDirector->BindReceiver(i, receiver);
    } else {
      playableDirector->BindAnimator(i, animator);
    }
  }
}

}  // namespace zarvo
