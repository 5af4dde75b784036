#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class Button;
class Image;
class Text;
class ViewVenue;
struct ConcertVenues;

// ALREADY: the discs are there, and the player has only to tap.
enum class LOCK_STATUS { LOCK, ALREADY, UNLOCKING, UNLOCKED };

// A venue's card: on the map, where it unlocks, and as a mere picture on the carousel's pages.
class VenueCover final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { CheckStatus(); }
  void Start() override;
  void OnDisable() override { pending_.Kill(); }

  // Falls back to LOCK or UNLOCKED; CheckStatus finds out whether it is ready.
  void UpdateInfo(const ConcertVenues& venue);
  void CheckStatus();
  // Plays the unlock and then has the map play the tour's video. Leaving the map calls it off.
  void PerformedUnlocking();
  void SetUnlockUI() { statusUI->SetActive(false); }
  bool IsLock() const { return status == LOCK_STATUS::LOCK; }
  bool IsAlready() const { return status == LOCK_STATUS::ALREADY; }
  int ID() const { return venueIndex; }

  Handle<Button> button;
  Handle<SceneObject> hand;  // where the tutorial points
  Handle<ViewVenue> viewVenue;
  int venueIndex = -1;  // on the map

 private:
  void UpdateStatus();
  void PlayTourVideo();

  Handle<Text> textTour;
  Handle<Text> textCity;
  Handle<Text> textYear;
  Handle<Image> imgCover;
  Handle<SceneObject> statusUI;
  Handle<SceneObject> lockStatusUI;
  Handle<SceneObject> unlockStatusUI;

  Handle<Animator> animatorStatus;
  LOCK_STATUS status = LOCK_STATUS::LOCK;
  float tour_unlock_lenght = 0;
  Tween pending_;  // the start of the ready animation, or of the video
};

}  // namespace zarvo
