/*
 * Deals camera shots from a deck of three in a small scene and checks how a venue's exclusions
 * change what comes. Each Deal loads the scene afresh, so no deck carries over.
 */
#include "stage/cameras/ExcludedCamerasManager.h"
#include "stage/cameras/ShotDeck.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

// Gives the deck a component to live in, so that the scene's text can fill it by name.
class Dealer final : public Component {
 public:
  ShotDeck deck;

  void Describe(Fields& fields) override { fields("deck", deck); }
};

class ShotsTest : public EngineTest {
 protected:
  ShotsTest() { AddComponentTypes<Dealer, DynamicCamera, ExcludedCameras, ExcludedCamerasManager>(); }

  // The names of that many shots, dealt at that venue.
  std::string Deal(std::string_view venue, int count) {
    SceneObject& scene = LoadScene(R"({
      "Dealer": {"deck": ["A", "B", "C"]}, "ExcludedCamerasManager": {"excludedCameras": ["Club", "Closet"]},
      "children": [
        {"include": "Stage/Cameras/Shot", "name": "A"}, {"include": "Stage/Cameras/Shot", "name": "B"},
        {"include": "Stage/Cameras/Shot", "name": "C"},
        {"name": "Club", "ExcludedCameras": {"excludeCameras": ["B"]}},
        {"name": "Closet", "ExcludedCameras": {"excludeCameras": ["A", "B", "C"]}}]})");
    ExcludedCamerasManager::Instance()->SetStadiumName(venue);
    std::string names;
    for (int i = 0; i < count; ++i) names += scene.Get<Dealer>()->deck.DrawAllowed()->Object().Name();
    // The order of dealing is left open; sorting leaves only how often each shot came.
    std::ranges::sort(names);
    return names;
  }
};

TEST_F(ShotsTest, NoneRepeatsBeforeAllHaveComeAndAnExcludedOneComesOnlyWhenNoOtherIsLeft) {
  EXPECT_EQ(Deal("Stadium", 6), "AABBCC");
  // Six draws from the two shots left give three of each. The lower-case name still finds the
  // object called Club.
  EXPECT_EQ(Deal("club", 6), "AAACCC");
  // With all three excluded the deck deals them anyway instead of coming up empty.
  EXPECT_EQ(Deal("Closet", 3), "ABC");
}

}  // namespace
}  // namespace zarvo
