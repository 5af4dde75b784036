/*
 * Runs a factory against a pool of two to check how copies are handed out, placed, returned and
 * destroyed. Spawn takes a copy out through the factory, and Kill sends it back or destroys it.
 */
#include "core/CoreComponents.h"
#include "core/pool/GenericFactory.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using SceneObjectExtensions::Kill;

class Ball final : public Component {};
class BallFactory final : public GenericFactory<Ball> {};

class PoolTest : public EngineTest {
 protected:
  PoolTest() {
    // The component types and the template must exist before LoadScene, whose JSON refers to them
    // by name.
    AddCoreComponents(Global<ComponentTypes>());
    AddComponentTypes<Ball, BallFactory>();
    WriteResource("Ball.json", R"({"scale": 2, "Ball": {}})");
    scene =
        &LoadScene(R"({"position": [5, 0, 0], "PoolManager": {}, "BallFactory": {"templateObject": "@Ball"},
        "children": [{"name": "Pool", "Pool": {"templateObject": "@Ball", "initialPoolsize": 2}}]})");
  }

  SceneObject* Spawn(const auto&... where) {
    return &scene->Get<BallFactory>()->GetNewInstance(where...).Object();
  }
  // Waiting copies are children of the pool's object, and those handed out are not.
  std::size_t Pooled() const { return scene->Find("Pool")->Children().size(); }

  SceneObject* scene;
};

TEST_F(PoolTest, GrowsWhenEmptyAndReusesInTheOrderOfReturn) {
  SceneObject* balls[] = {Spawn(), Spawn(), Spawn()};
  EXPECT_EQ(Pooled(), 0);
  // The third ball was created on demand, yet it returns to the pool like the others. The order 1,
  // 2, 0 tells a queue from a stack.
  for (const int i : {1, 2, 0}) Kill(*balls[i]);
  EXPECT_EQ(Pooled(), 3);
  EXPECT_FALSE(balls[0]->IsActive());
  for (const int i : {1, 2, 0}) EXPECT_EQ(Spawn(), balls[i]);
  EXPECT_TRUE(balls[0]->IsActive());
}

TEST_F(PoolTest, PlacesACopyInTheWorldOrInItsParent) {
  EXPECT_EQ(Spawn(Vec3(1, 2, 3))->Position(), Vec3(1, 2, 3));
  const SceneObject* child = Spawn(scene);
  EXPECT_EQ(child->Position(), Vec3(5, 0, 0));
  EXPECT_EQ(child->LocalScale(), Vec3(2));
}

TEST_F(PoolTest, WhatIsNotOutFromAPoolIsDestroyedAndNeverHandedOut) {
  const Handle<SceneObject> twice = Spawn();
  Kill(*twice);
  // The ball is already back in the pool, so the second Kill destroys it.
  Kill(*twice);
  WriteResource("Loose.json", "{}");
  const Handle<SceneObject> loose = &SceneObjectExtensions::Spawn(LoadTemplate("Loose"));
  Kill(*loose);
  for (int i = 0; i < 3; ++i) EXPECT_NE(Spawn(), twice.Get());
  // The handles are checked after a frame and turn false once their objects are gone.
  Step();
  EXPECT_FALSE(twice);
  EXPECT_FALSE(loose);
}

}  // namespace
}  // namespace zarvo
