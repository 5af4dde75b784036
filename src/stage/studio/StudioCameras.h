#pragma once

#include "core/runtime/Singleton.h"

namespace zarvo {

class Animator;
class DynamicCamera;

// The ways into the studio: a long one after the installation, one through the door once a run, and a
// short one after that, which may bring the envelope with an advert.
class StudioCameras final : public SceneSingleton<StudioCameras> {
 public:
  void PlayCinematic();
  // Leaving during an entrance counts as having entered.
  void StopCinematic();
  static void StopSFX_Loop();
  void CanOpenEnvelope() { canOpenEnvelope = true; }
  void OnShowAds();

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;

 private:
  void ShowAlone(DynamicCamera& shot) const;
  void PlaySecondCinematic();
  // Gives true when the entrance has come to its end.
  bool UpdateDoor(const DynamicCamera& shot, float timeToOpen, float timeToEnterRoom);
  void FlyEnvelopeIn();
  void UpdateEnvelope();

  Handle<Animator> doorAnimator, envelope;
  Handle<DynamicCamera> firstLaunchCinematic, firstCinematic, secondCinematic;
  // In seconds of the shot.
  float timeToOpenTheDoorFirstLaunch = 3;
  float timeToEnterFirstLaunch = 5;
  float timeToOpenTheDoor = 3;
  float timeToEnter = 5;

  bool isOpenTheDoor = false;
  bool isEnter = false;
  bool wasHello = false;
  bool useAds = false;
  bool canOpenEnvelope = false;
};

}  // namespace zarvo
