/*
 * Checks which object Instance() gives when a scene holds two singletons of a type, one asleep or
 * none at all. The fixture registers both component types first, so the scenes can name them in
 * JSON. Destroyed objects are gone after a Step, so the checks wait for one.
 */
#include "core/runtime/Singleton.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

class Keeper final : public Singleton<Keeper> {};
class Guest final : public SceneSingleton<Guest> {};

class SingletonTest : public EngineTest {
 protected:
  SingletonTest() { AddComponentTypes<Keeper, Guest>(); }
};

TEST_F(SingletonTest, ASecondDestroysItselfAndTheFirstOutlastsItsScene) {
  SceneObject& scene = LoadScene(
      R"({"children": [{"name": "First", "Keeper": {}}, {"name": "Second", "Keeper": {}}, {"Guest": {}}]})");
  const Handle<SceneObject> second = scene.Find("Second");
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Guest::Instance());

  scene.Destroy();
  Step();
  EXPECT_EQ(Keeper::Instance().Object().Name(), "First");
  EXPECT_FALSE(Guest::Instance());
}

TEST_F(SingletonTest, OneThatWasFoundBeforeItWokeStays) {
  LoadScene(R"({"children": [{"name": "Sleeper", "active": false, "Keeper": {}}]})");
  // Looking up finds the component on an inactive object instead of making a new one. When it
  // wakes, it must not take itself for a second Keeper and destroy itself.
  const Handle<Keeper> found = &Keeper::Instance();
  found->Object().SetActive(true);
  Step();
  ASSERT_TRUE(found);
  EXPECT_EQ(Keeper::Instance().Object().Name(), "Sleeper");
}

TEST_F(SingletonTest, AMissingOneIsMadeOnFirstUseAndAgainOnceDestroyed) {
  EXPECT_EQ(Keeper::Instance().Object().Name(), "Keeper");
  // The new name tells this object from its successor, which is named Keeper again.
  Keeper::Instance().Object().SetName("Old");
  Keeper::Instance().Object().Destroy();
  Step();
  EXPECT_EQ(Keeper::Instance().Object().Name(), "Keeper");

  using Plain = GraphicProfiler::Singleton<std::string>;
  Plain::Instance() = "used";
  EXPECT_EQ(Plain::Instance(), "used");
  Plain::Destroy();
  EXPECT_EQ(Plain::Instance(), "");
}

}  // namespace
}  // namespace zarvo
