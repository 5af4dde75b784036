/*
 * Checks when components get their hooks, how long objects live, how scenes load in the background
 * and how transforms combine. Witness components write each hook with their object's name into a
 * global diary. The tests take the diary after each action, which also empties it, so a check sees
 * just what has happened since the last one. Exact lists are compared, so a hook too many fails as
 * surely as one missing or out of order.
 */
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() { return std::exchange(Global<Diary>().lines, {}); }

class Witness : public Component {
 public:
  void Awake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("frame"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const std::string& hook) const { Global<Diary>().lines.push_back(Object().Name() + " " + hook); }
};

// Adds nothing of its own: as a separate type it can be given an earlier place in the script
// order.
class EarlyWitness final : public Witness {};

class LifeCycleTest : public EngineTest {
 protected:
  LifeCycleTest() {
    AddComponentTypes<Witness, EarlyWitness>();
    Global<ComponentTypes>().RunFirst<EarlyWitness>();
  }
};

TEST_F(LifeCycleTest, HooksRunInScriptOrderButParentsEnableFirst) {
  SceneObject& scene = LoadScene(
      R"({"children": [{"name": "A", "Witness": {}, "children": [{"name": "B", "EarlyWitness": {}}]}]})");
  // Waking goes by script order, so B comes before its parent; enabling goes down the tree
  // instead.
  EXPECT_THAT(TakeDiary(), ElementsAre("B wake", "A wake", "A enable", "B enable"));

  // One frame of 0.03 seconds, long enough for exactly one fixed step.
  Step(1, 0.03);
  EXPECT_THAT(TakeDiary(), ElementsAre("B start", "A start", "B fixed", "A fixed", "B frame", "A frame",
                                       "B late", "A late"));

  const Handle<Witness> child = scene.Find("B")->Get<Witness>();
  scene.Find("A")->Destroy();
  // Destroying is put off: the handle holds until the frame has run. No frame hook runs any more,
  // and parents go before children here, whatever the script order.
  EXPECT_TRUE(child);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Update(), std::logic_error);
}

TEST_F(LifeCycleTest, AnInactiveObjectIsFoundButSleepsAndABriefEnableDoesNotStartIt) {
  SceneObject& object =
      *LoadScene(R"({"children": [{"name": "A", "active": false, "Witness": {}}]})").Find("A");
  Step();
  EXPECT_EQ(FindComponent<Witness>(), object.Get<Witness>());
  EXPECT_THAT(TakeDiary(), IsEmpty());

  // Waking and enabling happen inside SetActive(), but Start waits for the next frame, and by then
  // the object is inactive again.
  object.SetActive(true);
  object.SetActive(false);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("A wake", "A enable", "A disable"));
}

TEST_F(LifeCycleTest, FramesRunAtTimeScaleZeroButFixedStepsDoNot) {
  LoadScene(R"({"children": [{"name": "A", "Witness": {}}]})");
  Step();
  Time::SetScale(0);
  // Drops the entries of the first frame, such as waking and starting.
  TakeDiary();
  Step(1, 0.1);
  EXPECT_THAT(TakeDiary(), ElementsAre("A frame", "A late"));
}

TEST_F(LifeCycleTest, PersistentObjectsOutliveTheirSceneButNotTheEngine) {
  SceneObject& scene = LoadScene(R"({"children": [{"name": "Kept"}, {"name": "Lost"}]})");
  const Handle<SceneObject> kept = scene.Find("Kept");
  const Handle<SceneObject> lost = scene.Find("Lost");
  kept->Persist();
  Scenes::Unload("Test");
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);

  // Marks the global diary, to show that globals do not outlive a relaunch either.
  Global<Diary>().lines = {"left over"};
  Relaunch();
  EXPECT_FALSE(kept);
  EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(LifeCycleTest, TwoHeldLoadsWaitSideBySideAndAFailedOneEnds) {
  WriteResource("Scenes/One.json", R"({"Witness": {}})");
  WriteResource("Scenes/Two.json", R"({"Witness": {}})");
  const auto one = Scenes::LoadInBackground("One", /*holdActivation=*/true);
  const auto two = Scenes::LoadInBackground("Two", /*holdActivation=*/true);
  const auto missing = Scenes::LoadInBackground("Three", /*holdActivation=*/true);
  Step(3);
  // A held load stops at 0.9; the rest is the activation, so nothing has woken yet. The load that
  // failed is done without being allowed to activate.
  EXPECT_EQ(one->Progress(), 0.9f);
  EXPECT_EQ(two->Progress(), 0.9f);
  EXPECT_THAT(TakeDiary(), IsEmpty());
  EXPECT_TRUE(missing->IsDone());
  EXPECT_THAT(missing->Error(), testing::HasSubstr("Scenes/Three.json"));

  one->AllowActivation();
  two->AllowActivation();
  Step();
  EXPECT_TRUE(one->IsDone() && two->IsDone());
  // New objects go to the scene activated last; once that one is unloaded, they go to the one that
  // remains.
  EXPECT_EQ(SceneObject::Create("New").Parent(), Scenes::Find("Two"));
  Scenes::Unload("Two");
  EXPECT_EQ(SceneObject::Create("Newer").Parent(), Scenes::Find("One"));
}

TEST_F(LifeCycleTest, SpaceIsLeftHandedAndChildrenFollowTheirParents) {
  SceneObject& scene = LoadScene(R"({"children": [{"name": "A", "position": [1, 0, 0], "rotation": [0, 90, 0],
      "scale": 2, "children": [{"name": "B", "position": [0, 0, 1]}]}]})");
  SceneObject& child = *scene.Find("B");
  // The child's offset of 1 along z is doubled by the scale and turned to +x: 1 + 2 = 3. Turned
  // about x instead, it points down, to y -2.
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
  scene.Find("A")->SetLocalEulerAngles({90, 0, 0});
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, -2, 0)), 1e-5f);

  child.SetPosition({4, 5, 6});
  child.LookAt({4, 5, 0});
  EXPECT_LT(glm::distance(child.Position(), Vec3(4, 5, 6)), 1e-5f);
  EXPECT_LT(glm::distance(child.Forward(), Vec3(0, 0, -1)), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -130, 45})), Vec3(20, -130, 45)), 1e-3f);
}

}  // namespace
}  // namespace zarvo
