#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class Box;
class ScrollView;
class Text;
class VenueCover;

// The venue map: the tours' cards in a row, over a bar that shows how far the player's discs reach.
class ViewVenue final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void OnClickVenue(int index);
  // An unlock runs from the card's animation through the tour's video, and counts only after that.
  void PlayTourVideo();
  void TourVideoIsFinished();

 private:
  void UpdateBar();
  void UpdateScrolling();
  void UnlockVenue();

  Handle<VenueCover> cardTemplate_;
  Handle<ScrollView> scrollRect;
  Handle<SceneObject> venueContainer;
  Handle<SceneObject> markerContainer;  // a Marker for each venue
  Handle<Box> barBG;
  Handle<Box> barFill;
  Handle<Box> barFillDisc;
  Handle<Text> textCurrentDisc;
  Handle<SceneObject> transTitle;

  int newUnlockIdx = -1;
  std::vector<Handle<VenueCover>> listVenue;
  std::vector<int> listDiscRequire;
};

}  // namespace zarvo
