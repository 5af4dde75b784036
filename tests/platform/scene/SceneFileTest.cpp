/*
 * Checks how scene files become objects: includes with parameters and overrides, references by
 * name, events, and the errors for files that are wrong. Lamp is the component under test; its
 * fields cover the kinds of value a file can set. The fixture writes the constants and the
 * included lamp before any scene is loaded, since the scenes refer to both by name. The first test
 * follows one correct file through to a copied object, the second runs a table of broken ones.
 */
#include "platform/base/Error.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { NONE = -1, Calm, Wild };

class Lamp final : public Component {
 public:
  // Ties the keys a file may use to the fields; another key in the component is an error that
  // names it, as "Lamp.wats" below.
  void Describe(Fields& fields) override {
    fields("tint", tint);
    fields("watts", watts);
    fields("mood", mood);
    fields("bulb", bulb);
    fields("others", others);
    fields("onLit", onLit);
  }
  // Lets an event in a file call the method by this name, with its argument given as text.
  void Expose(Actions& actions) override { actions("SetMood", &Lamp::SetMood); }
  void SetMood(Mood to) { mood = to; }

  Color tint;
  int watts = 40;
  Mood mood = Mood::NONE;
  Handle<SceneObject> bulb;
  std::vector<Handle<Lamp>> others;
  Event onLit;
};

class SceneFileTest : public EngineTest {
 protected:
  SceneFileTest() {
    AddComponentTypes<Lamp>();
    WriteResource("Constants/Test.json", R"({"testRed": "#ff0000"})");
    WriteResource("Lamp.json", R"({"params": {"tint": "#0000ff"},  // blue unless told
        "Lamp": {"tint": "$tint", "watts": 60, "bulb": "Bulb"}, "children": [{"name": "Bulb"}]})");
  }
};

TEST_F(SceneFileTest, IncludesTakeParametersAndOverridesAndFindTheirOwnParts) {
  // The raw string needs its own delimiter, because the text contains a closing bracket followed
  // by a quote, which would end a plain one.
  SceneObject& scene = LoadScene(R"j({"children": [
      {"include": "Lamp"},
      {"include": "Lamp", "name": "Red", "with": {"tint": "$testRed"}, "override": {"Bulb": {"scale": 3}},
       "Lamp": {"watts": null, "others": ["Lamp", "@Lamp"], "onLit": "Lamp:Lamp.SetMood(Wild)"}}]})j");
  Lamp& blue = *scene.Find("Lamp")->Get<Lamp>();
  Lamp& red = *scene.Find("Red")->Get<Lamp>();

  EXPECT_EQ(blue.tint, (Color{0, 0, 1}));
  EXPECT_EQ(blue.watts, 60);
  EXPECT_EQ(red.tint, (Color{1, 0, 0}));
  // Null takes back the 60 of the included file, so the 40 of the class is left.
  EXPECT_EQ(red.watts, 40);
  // Both lamps have a "Bulb"; the name given inside an include finds the part of that include.
  EXPECT_EQ(red.bulb->Parent(), &red.Object());
  EXPECT_EQ(red.bulb->LocalScale(), Vec3(3));
  EXPECT_EQ(red.others[0].Get(), &blue);
  // "@Lamp" refers to the file itself as a template, not to an object in the scene, so it does not
  // run.
  EXPECT_FALSE(red.others[1]->IsRunning());

  red.onLit();
  EXPECT_EQ(blue.mood, Mood::Wild);

  const Lamp& copy = Instantiate(red);
  // References inside the copied tree lead to the copy's own parts, those to the outside stay as
  // they were.
  EXPECT_EQ(copy.bulb->Parent(), &copy.Object());
  EXPECT_EQ(copy.others[0].Get(), &blue);
}

TEST_F(SceneFileTest, ABrokenFileIsAnErrorThatNamesFileAndKey) {
  // Includes itself through a child, so loading it would never end if this were not noticed.
  WriteResource("Loop.json", R"({"children": [{"include": "Loop"}]})");
  WriteResource("Self.json", R"({"Lamp": {"bulb": "@Self"}})");
  // Each text comes with a part of the message it must cause. In "others[1]" the object A exists
  // but has no Lamp, while the "." before it is accepted as the object itself. The last text is
  // nested so deeply that the reader has to give up with an error instead of going down to the
  // end.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"Lamp": {"watts": )", "parse error"},
      {R"([1])", "expected an object"},
      {R"({"children": 3})", "children"},
      {R"({"Lump": {}})", "Lump"},
      {R"({"Lamp": {"wats": 1}})", "Lamp.wats"},
      {R"({"Lamp": {"watts": 1.5}})", "Lamp.watts"},
      {R"({"Lamp": {"mood": "Sad"}})", "Sad is no Mood"},
      {R"({"Lamp": {"tint": "$nothing"}})", "$nothing"},
      {R"({"Lamp": {"tint": "#12"}})", "Lamp.tint"},
      {R"({"Lamp": {"bulb": "Nobody"}})", "Nobody"},
      {R"({"Lamp": {"others": [".", "A"]}, "children": [{"name": "A"}]})", "others[1]"},
      {R"({"Lamp": {"onLit": "Lamp.Explode"}})", "Explode"},
      {R"({"layer": 32})", "layer"},
      {R"({"include": "Nothing"})", "Nothing.json"},
      {R"({"include": "Lamp", "with": {"size": 1}})", "size"},
      {R"({"include": "Lamp", "override": {"Shade": {}}})", "Shade"},
      {R"({"include": "Loop"})", "includes itself"},
      {R"({"Lamp": {"bulb": "@Self"}})", "refers to itself"},
      {std::string(100000, '['), "nested"},
  };
  for (const auto& [json, key] : cases) {
    const auto load = [this, &text = json] { LoadScene(text); };
    EXPECT_THAT(load, ThrowsMessage<ContentError>(AllOf(HasSubstr("Scenes/Test.json"), HasSubstr(key))));
  }
}

}  // namespace
}  // namespace zarvo
