/*
 * One test casts rays along +z past a trigger, a sphere and a turned box; the other slides a
 * sphere through a trigger box and reads the notes its listener kept.
 */
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

class Gate final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider&) override { story += "in "; }
  void OnTriggerExit(Collider&) override { story += "out "; }

  std::string story;
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ARayMeetsTheFirstColliderOnItsLayersWithinItsReach) {
  LoadScene(R"({"children": [
      {"name": "Zone", "position": [0, 0, 1], "BoxCollider": {"isTrigger": true}},
      {"name": "Wall", "position": [0, 0, 9], "rotation": [0, 90, 0], "scale": [4, 1, 1], "layer": 3, "BoxCollider": {}},
      {"name": "Ball", "position": [0, 0, 5], "SphereCollider": {"radius": 1}}]})");
  const Ray ahead{{0, 0, 0}, {0, 0, 1}};

  // The trigger at z 1 does not stop the ray, so the first hit is the front of the ball, 5 - 1 = 4
  // away.
  EXPECT_NEAR(Physics::Raycast(ahead, 20)->distance, 4, 1e-4);
  // Turned by 90 degrees, the wall has its length of 4 along z and begins at 9 - 2 = 7. The mask
  // lets the ray through the ball.
  EXPECT_NEAR(Physics::Raycast(ahead, 20, LayerMask::Only(3))->point.z, 7, 1e-4);
  EXPECT_FALSE(Physics::Raycast(ahead, 3.9f));
  EXPECT_FALSE(Physics::Raycast({{0, 1.1f, 0}, {0, 0, 1}}, 20));
}

TEST_F(PhysicsTest, AZoneReportsASphereOnceOnEnteringAndOnceOnLeaving) {
  AddComponentTypes<Gate>();
  SceneObject& scene = LoadScene(R"({"Gate": {}, "BoxCollider": {"isTrigger": true},
      "children": [{"name": "Ball", "position": [0, 0, 3], "SphereCollider": {}}]})");
  // Linear easing makes z predictable: 1.2 after 0.3 s, still outside, -0.6 after 0.6 s, inside,
  // and -3 at the end.
  TweenPosition(*scene.Find("Ball"), {0, 0, -3}, 1).SetEase(Ease::Linear);
  RunFor(0.3);
  EXPECT_EQ(scene.Get<Gate>()->story, "");
  RunFor(0.3);
  EXPECT_EQ(scene.Get<Gate>()->story, "in ");
  RunFor(0.5);
  EXPECT_EQ(scene.Get<Gate>()->story, "in out ");
}

}  // namespace
}  // namespace zarvo
