#pragma once

#include <span>
#include <vector>

#include "stage/moves/BaseSpecialMove.h"

namespace zarvo {

class Animator;
class SignalReceiver;

// Plays a special move on song time, and can freeze it while the song goes on. The name of its object
// contains "piano" when the move is done at the piano.
class SpecialMoveTimeline final : public BaseSpecialMove {
 public:
  // The member has to be taken to another place first.
  bool needToPrepare = false;

  void Init(PlayableDirector* director) override;
  void Reinit(Define::SPECIALMOVE_ID_INDEX id) override;
  bool HasTimeline() const;
  bool IsPianoMove() const;

  void StartTimeline();
  // Poses the member for the present song time.
  void UpdateTimeline();
  void UpdateTime(float time);
  void MyPause();
  void MyResume();
  void MyStop() override;
  void MyReset() override;
  bool IsPlaying() const { return canUpdate || pauseTime > 0; }
  void MuteTrack();
  void UnmuteTrack();

  void SetSpecialMovePoints(std::span<const Handle<SceneObject>> points);
  bool HasSpecialMovePoints() const { return !specialMovePoints.empty(); }
  // Zero when there are none.
  Vec3 GetRandomSpecialMovePoint() const;

  void Describe(Fields& fields) override;

 private:
  void Bind(Animator* animator, SignalReceiver* receiver);

  Handle<Animator> characterAnimator;
  Handle<SignalReceiver> signalReceiver;

  Handle<PlayableDirector> playableDirector;
  std::vector<Vec3> specialMovePoints;
  float startTime = 0;  // in the song
  float delayTime = 0;  // spent frozen
  float pauseTime = 0;  // in the move, while it is frozen
  bool canUpdate = false;
};

}  // namespace zarvo
