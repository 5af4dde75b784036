/*
 * Poses a small two-armed figure and checks where its bones end up and which pixels its skin
 * covers. The fixture bakes the figure, stores it as a resource and loads it through a scene with
 * an Animator and a camera. Poses come from direct calls to Skeleton::Apply or from the Animator,
 * and reach the scene objects when the skeleton settles.
 */
#include "models/ModelTest.h"
#include "platform/anim/Animator.h"
#include "platform/device/Screen.h"
#include "platform/gl/GlRenderer.h"
#include "platform/headless/OffscreenDisplay.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Skeleton.h"
#include "support/Allocations.h"

namespace zarvo {
namespace {

// At rest the right shoulder, elbow and hand are at x = 1, 2 and 3; mirror=x makes the left arm at
// the negative places, with _L for _R in the names.
constexpr std::string_view kFigure = R"(
material default shader=Unlit palette=(#f00,)
material glass blend=Alpha
bone chest {
  bone arm_R at=(1 0 0) mirror=x {
    bone elbow_R at=(1 0 0) { bone hand_R at=(1 0 0) }
  }
}
node Sleeve { box 2 0.4 0.4 at=(2 0 0) grid=0.5 skin=(arm_R elbow_R) slot=1 }
in hand_L { node Watch { box 0.1; box 0.2 material=glass } }
clip Raise ease=linear {
  key 0 { group mirror=x { turn arm_R 0 } }
  key 1 { group mirror=x { turn arm_R (0 0 90) } }
}
clip Bend { key 0 { turn elbow_R (0 0 90) } }
clip Lower { key 0 { turn arm_R (0 0 -90) }; key 2 }
clip Reach { key 0 { reach hand_R (1 0 1.2) pole=(0 -1 0); reach hand_L (-9 0 0) } }
)";

class SkeletonTest : public ModelTest {
 protected:
  SkeletonTest() {
    // Must come before the scene is loaded, which includes this file.
    WriteResource("Figure.glb", Glb(kFigure));
    figure = &LoadScene(R"({"include": "Figure.glb",
      "Animator": {"states": {"Raise": {"motion": "Figure#Raise"}, "Lower": {"motion": "Figure#Lower", "fade": 1}}},
      "children": [{"position": [0, 0, -5], "Camera": {"orthographicSize": 4}}]})");
    skeleton = figure->Get<Skeleton>();
  }

  static Asset<Motion> Clip(std::string_view name) {
    return Resources::Load<Model>("Figure")->FindMotion(name);
  }

  Vec3 Where(std::string_view bone) const {
    // Without this the objects would still show the pose they had when last settled.
    skeleton->Settle();
    return figure->Find(bone)->Position();
  }

  SceneObject* figure;
  Skeleton* skeleton;
};

TEST_F(SkeletonTest, AnIncludedModelBecomesObjectsWithARendererForEachMaterial) {
  EXPECT_THAT(Where("hand_L/Watch"), IsAt(Vec3(-3, 0, 0)));
  EXPECT_EQ(figure->Find("Watch")->Get<MeshRenderer>()->ShownMaterial().blend, Blend::Opaque);
  EXPECT_EQ(figure->Find("Watch/Watch.glass")->Get<MeshRenderer>()->ShownMaterial().blend, Blend::Alpha);
}

TEST_F(SkeletonTest, MotionsAreSampledLayeredWeighedAndMasked) {
  const float diagonal = std::sqrt(2.0f);
  // Halfway through a linear turn to 90 degrees is 45. The arm is 2 long from x=1, so the hand is
  // at 1 + 2*cos(45) = 1 + sqrt(2).
  skeleton->Apply(Clip("Raise"), 0.5f);
  EXPECT_THAT(Where("hand_R"), IsAt(Vec3(1 + diagonal, diagonal, 0)));
  EXPECT_THAT(Where("hand_L"), IsAt(Vec3(-1 - diagonal, diagonal, 0)));

  // A time past the end holds the last key. Bend then turns the elbow at (1, 1) by another 90
  // degrees, which brings the hand to (0, 1).
  skeleton->Apply(Clip("Raise"), 7);
  skeleton->Apply(Clip("Bend"), 0);
  EXPECT_THAT(Where("hand_R"), IsAt(Vec3(0, 1, 0)));

  // Drops the bent elbow. Half the weight of 90 degrees is again 45, and the mask keeps it to the
  // left arm.
  skeleton->Rest();
  skeleton->Apply(Clip("Raise"), 1, 0.5f, skeleton->MaskFrom("arm_L"));
  EXPECT_THAT(Where("hand_R"), IsAt(Vec3(3, 0, 0)));
  EXPECT_THAT(Where("hand_L"), IsAt(Vec3(-1 - diagonal, diagonal, 0)));
}

TEST_F(SkeletonTest, ThePoseIsTheLastOneHoweverLongNobodyLookedAndCostsNoMemory) {
  const Asset<Motion> raise = Clip("Raise"), lower = Clip("Lower");
  // Done before counting, so that what the first use allocates is not held against the loop.
  skeleton->Apply(lower, 0);
  RunFor(0.1);
  const std::size_t before = AllocationsSoFar();
  for (int frame = 0; frame <= 100; ++frame) {
    skeleton->Apply(raise, static_cast<float>(frame) / 100);
    Step();
  }
  EXPECT_EQ(AllocationsSoFar(), before);
  // Nobody has looked yet, so the object is still at rest; settling then gives the last pose
  // applied, Raise at 1.
  EXPECT_THAT(figure->Find("hand_R")->Position(), IsAt(Vec3(3, 0, 0)));
  EXPECT_THAT(Where("hand_R"), IsAt(Vec3(1, 2, 0)));
}

TEST_F(SkeletonTest, AnAnimatorFadesBetweenMotionsAndLiesBeneathWhatElseIsApplied) {
  Animator& animator = *figure->Get<Animator>();
  animator.Play("Raise");
  RunFor(1.5);
  EXPECT_THAT(Where("hand_R"), IsAt(Vec3(1, 2, 0)));
  animator.Play("Lower");
  RunFor(0.5);
  // Halfway through the fade of one second, 90 and -90 degrees meet at 0.
  EXPECT_NEAR(Where("hand_R").y, 0, 0.01);

  skeleton->Apply(Clip("Raise"), 1);
  // Played after the Apply, yet still covered by it.
  animator.Play("Lower", 1);
  EXPECT_THAT(Where("hand_R"), IsAt(Vec3(1, 2, 0)));
}

TEST_F(SkeletonTest, AReachEndsOnItsTargetOrStretchesTowardsIt) {
  skeleton->Apply(Clip("Reach"), 0);
  EXPECT_THAT(Where("hand_R"), IsAt(Vec3(1, 0, 1.2f)));
  // The target is 1.2 from the shoulder and both bones are 1 long, so the elbow lies 0.6 along and
  // sqrt(1 - 0.36) = 0.8 towards the pole. The left target is 8 away, out of reach, so that arm is
  // straight.
  EXPECT_THAT(Where("elbow_R"), IsAt(Vec3(1, -0.8f, 0.6f)));
  EXPECT_THAT(Where("hand_L"), IsAt(Vec3(-3, 0, 0)));
}

TEST_F(SkeletonTest, ASkinIsDrawnBentInItsPalettesColourAndAnEmptySlotNotAtAll) {
  Screen::SetWindowSize(80, 80);
  Step();
  OffscreenDisplay display;
  // Offsets from the middle of the window. The camera shows 8 units over 80 pixels, so 28 means
  // x=2.8, near the sleeve's outer end.
  const auto colorAt = [&](int x, int y) { return display.Draw().Screenshot()->Pixel(40 + x, 40 + y); };
  constexpr Color kRed{1, 0, 0}, kBlack{0, 0, 0};
  EXPECT_EQ(colorAt(28, 0), kRed);

  skeleton->Apply(Clip("Bend"), 0);
  EXPECT_EQ(colorAt(28, 0), kBlack);
  // The outer half now points up from the elbow at x=2, while the inner half stays.
  EXPECT_EQ(colorAt(20, 8), kRed);
  EXPECT_EQ(colorAt(12, 0), kRed);

  figure->Find("Sleeve")->Get<MeshRenderer>()->material =
      std::make_shared<Material>(Material{.shader = Shader::Unlit, .palette = {kRed.WithAlpha(0)}});
  // A palette colour with no alpha hides the faces of its slot.
  EXPECT_EQ(colorAt(12, 0), kBlack);
}

}  // namespace
}  // namespace zarvo
