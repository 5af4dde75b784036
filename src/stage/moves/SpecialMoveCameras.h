#pragma once

#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "stage/cameras/ShotDeck.h"

namespace zarvo {

class Character;

// Stages and films a special move, one step a frame: a transition shot hides the performer's change of
// place, the camera orbits him while he is frozen, then flies a path while he finishes. Between the
// transitions no virtual camera is shown and this moves the main camera itself.
class SpecialMoveCameras final : public SceneSingleton<SpecialMoveCameras> {
 public:
  enum class SM_STATE {
    NONE,
    BEGIN_SPECIALMOVE,
    PRE_SPECIALMOVE,
    UDP_PRE_SPECIALMOVE,
    START_SPECIALMOVE,
    PRE_FREEZEMOTION,
    START_FREEZEMOTION,
    UPDATE_PRE_FREEZEMOTION,
    UPDATE_FREEZEMOTION,
    END_FREEZEMOTION,
    START_BLEND,
    UPDATE_BLEND,
    END_BLEND,
    POS_SPECIALMOVE,
    UDP_POS_SPECIALMOVE,
    END_FOCUS,
  };
  enum class FREEZE_MOTION { NONE, LEFT_RIGHT, RIGHT_LEFT, COUNT };

  void BeginSpecialMove();
  // The move has given its end signal.
  void PostSpecialMove() { smState = SM_STATE::POS_SPECIALMOVE; }
  // Hands the band and the view back to the concert.
  void EndSpecialMove();
  void StopSpecialMoveCamera();
  void PauseFocusCamera();
  void ResumeFocusCamera();
  void Reset();

  SM_STATE GetState() const { return smState; }
  void SetState(SM_STATE state) { smState = state; }
  // It has the view.
  bool IsPlaying() const { return canUpdate; }
  Define::CHARACTERS GetCurCharacter() const;
  std::string GetCurrentCameraName() const;

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  // Does what the state asks for and gives the next one.
  SM_STATE Step();
  SM_STATE ChooseMove();
  SM_STATE StartMove();
  bool IsDrummer() const { return GetCurCharacter() == Define::CHARACTERS::DORAL_HESK; }
  float Elapsed() const;

  void PlayCheatingCamera();
  void StopCheatingCamera();
  // Steps the transition shot, and stops it once it is over.
  bool IsTransitionOver();
  void DeactiveSequenceCamera() const;

  void SetupCam4FreezeMotion();
  void UpdateLookAt() const;
  // False once the orbit is over.
  bool UpdateFreezeMotion() const;
  DynamicCamera* RanDomCamera(Define::CHARACTERS member);
  bool HasNextPoint() const;
  // True once the camera is on the waypoint.
  bool UpdateBlendCamera() const;

  Handle<DynamicCamera> cheatingCamera;  // the transition shot
  // By member, the shots whose waypoints are flown; they are never shown themselves.
  std::vector<CameraGroupDictionaryEntry> cameraGroup;
  float START_TIME_FREEZEMOTION = 1.5f;

  SM_STATE smState = SM_STATE::NONE;
  FREEZE_MOTION freezeMotion = FREEZE_MOTION::NONE;
  Vec3 leftToRight, rightToLeft;  // where the camera frames the performer, by the side of the orbit
  Handle<SceneObject> mainCamera;
  Handle<Character> focusingChar;
  Handle<DynamicCamera> flightPath_;
  std::size_t nextPointIdx = 0;
  float startTime = 0;  // in the song: of the transition shot, or of the move
  bool isSkipPreSpecialmove = true;
  bool canUpdate = false;
};

}  // namespace zarvo
