/*
 * Runs short model sources through the interpreter and checks the mesh, the written bytes or the
 * error that comes of them. Most geometry goes from source to glb bytes and back through
 * Model::Load, so these tests cover the writer and the loader as well as the language. The tests
 * of mistakes stop at writing, the test of damage starts from good bytes and spoils them, and the
 * last test loads models that were baked beforehand.
 */
#include <filesystem>

#include "models/ModelTest.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"

namespace zarvo {
namespace {

// Negative when the faces look inwards, and wrong when there is a hole.
float VolumeOf(const Mesh& mesh) {
  // Any point gives the same sum for a closed mesh. One off the origin is used because a missing
  // face whose plane runs through the point would add nothing and go unnoticed.
  const Vec3 anywhere(3, -2, 1);
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - anywhere; };
    // The signed volume of the tetrahedron between the point and this triangle; parts outside the
    // solid cancel out.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // The winding must agree with the stored normal. A triangle without area gives 0, hence the
    // small tolerance for rounding.
    EXPECT_GE(glm::dot(normal, mesh.vertices[mesh.indices[i]].normal), -1e-6f);
  }
  return volume;
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
  constexpr float kPi = 3.14159f;
  // Volumes worked out by hand. A box of 2 with a bevel of 1 is an octahedron, 4/3; with taper=0
  // it is a pyramid, 2*2*2/3. The lathe stacks square slabs of 2x2x1 and 4x4x1, which makes 20.
  // The extruded L has an area of 3 + 2 and a depth of 2. A negative scale or a mirror must leave
  // the volume positive; flip alone turns it negative.
  const std::pair<std::string_view, float> cases[] = {
      {"box 1 2 3", 6},
      {"box 2 bevel=1", 4.0f / 3},
      {"box 1 2 3 grid=0.4 flip=true", -6},
      {"box 1 scale=(-2 1 1) at=(3 0 0) mirror=z", 4},
      {"box 1 repeat=3 step=(2 0 0) lean=(1 1)", 3},
      {"box 2 2 2 taper=0", 8.0f / 3},
      {"box 0.2 4 0.2 grid=0.1 bend=90", 0.16f},
      {"cylinder 1 2 sides=64 grid=0.5", 2 * kPi},
      {"cone 1 3 sides=64", kPi},
      {"sphere 1 sides=64 rings=32 smooth=90", 4 * kPi / 3},
      {"sphere 1 sides=64 rings=32 span=(0 90)", 2 * kPi / 3},
      {"capsule 1 4 sides=64 rings=16", 4 * kPi / 3 + 2 * kPi},
      {"torus 2 0.5 sides=64 rings=64", kPi * kPi},
      {"lathe (1 0) (1 1) (2 1) (2 2) square=1 sides=4", 20},
      {"loft (2 2 4 1 1) (0 2 4) square=1 sides=4", 16},
      {"extrude 2 (0 0) (0 3) (1 3) (1 1) (3 1) (3 0)", 10},
      {"tube 0.5 (0 0 0) (4 0 0) (4 4 0) (0 4 0) loop=true square=1 sides=4", 16},
      {"tube 0.5 (0 0 0) (0 0 4) (0 -4 4) square=1 sides=4", 8},
  };
  for (const auto& [source, volume] : cases) {
    SCOPED_TRACE(source);
    // One percent leaves room for flat sides: a 64-sided polygon covers about 0.16% less than the
    // circle around it.
    EXPECT_NEAR(VolumeOf(*BakeMesh(source)), volume, std::abs(volume) / 100);
  }
}

TEST_F(ModelTest, ValuesPartsAndLoopsPutThingsWhereTheySay) {
  // In a list a space parts the numbers, yet "5 - 1*2" is one number, 3. With p=(1,2,3) and k=2
  // the second case is (2,4,6)+(3,0,3). The group scales (0 0 1) to (0 0 2), turns it to (2 0 0)
  // and then moves it to x=3. In the last case side is 1 for one half and -1 for the other, so x
  // and y cancel and the step leaves z=2.
  const std::pair<std::string_view, Vec3> cases[] = {
      {"box 1 at=(1 -2 5 - 1*2)", {1, -2, 3}},
      {"let p = (1, 2, 3) k = 2; box 1 at=p*k+(p.z 0 p[-1])", {5, 4, 9}},
      {"group at=(1 0 0) rot=(0 90 0) scale=2 { box 1 at=(0 0 1) }", {3, 0, 0}},
      {"box 2 4 2 anchor=(0 -1 0)", {0, 2, 0}},
      {"part post x top=x*2 { box 1 at=(x top 0) }; post 2 at=(0 0 1)", {2, 4, 1}},
      {"part post scale=1 { box 1 at=(scale 0 0) }; post scale=3", {3, 0, 0}},
      {"for i 1 3 { if i == 1 { box 1 } else if i > 2 { box 1 at=(i*2 0 0) } }", {3, 0, 0}},
      {"box 1 at=(2 side 0) mirror=x repeat=2 step=(0 0 4)", {0, 0, 2}},
  };
  for (const auto& [source, center] : cases)
    EXPECT_THAT(BakeMesh(source)->bounds.Center(), IsAt(center)) << source;
}

TEST_F(ModelTest, AMistakeNamesItsFileAndLine) {
  // A line break inside brackets still counts as a line. A mistake inside a part names the line of
  // the call first, then the line in the part. The mirrored node fails because its copy has the
  // same name, which has no side in it to swap.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\nblob 1", "Test.model:2: there is no shape or part \"blob\""},
      {"box (1\n 1 1)\nbox 1 colour=#fff", "Test.model:3: box has no option \"colour\""},
      {"box 1 color=#ff00f", "Test.model:1: expected a colour"},
      {"box 1 at=(1 2)", "Test.model:1: expected 3 numbers"},
      {"box 1/0", "Test.model:1: expected a number"},
      {"group {\nbox 1", "Test.model:2: expected }"},
      {"part a {\nbox size }\na", "Test.model:3: in a: Test.model:2: there is no variable \"size\""},
      {"part a { a }; a", "Test.model:1: nested too deeply"},
      {"box 1 skin=arm", "Test.model:1: there is no node or bone \"arm\""},
      {"node A mirror=x { }", "Test.model:1: \"A\" is defined already"},
      {"bone a; clip C { key 1 { turn a 9 }; key 0 }", "Test.model:1: keys must be in the order"},
      {"use \"Nowhere.parts\"", "Test.model:1: there is no file"},
  };
  for (const auto& [source, message] : cases) {
    EXPECT_THAT([source = source] { Glb(source); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
  }
}

TEST_F(ModelTest, AFileIsUsedOnceAndTheBakeRepeatsExactly) {
  WriteFile(folder / "parts/Rock.parts", "part rock { sphere rand(1 2) jitter=0.1 vary=0.5 }");
  // Two spellings of one path, the first found through the interpreter's folder and the second
  // beside the model. The two files read are thus the model and the parts.
  WriteFile(folder / "Cave.model", "use \"Rock.parts\"; use \"parts/Rock.parts\"; rock repeat=3");
  const auto bake = [this] {
    models::Interpreter interpreter(folder / "parts");
    interpreter.RunFile(folder / "Cave.model");
    EXPECT_EQ(interpreter.filesRead.size(), 2);
    return models::ToGlb(interpreter.design);
  };
  // Each bake has a fresh interpreter, so rand, jitter and vary must give the same numbers from a
  // fresh start, down to the last byte.
  EXPECT_EQ(bake(), bake());
}

TEST_F(ModelTest, PaintFromFurtherInWinsAndPicturesLieTheRightWayUp) {
  const Asset<Mesh> mesh = BakeMesh(R"(group color=(#000 #f00) slot=2 uv=front {
    quad 1 2
    quad 1 2 at=(0 0 1) color=#00f slot=3 glow=1
  })");
  ASSERT_EQ(mesh->vertices.size(), 8);
  for (const Vertex& vertex : mesh->vertices) {
    // Depth tells the quads apart: the one at z=1 sets its own colour, slot and glow, the other
    // takes the group's.
    const bool inner = vertex.position.z > 0;
    EXPECT_THAT(vertex.color,
                testing::ElementsAre(!inner && vertex.position.y > 0 ? 255 : 0, 0, inner ? 255 : 0, 255));
    EXPECT_EQ(vertex.slot, inner ? 3 : 2);
    EXPECT_EQ(vertex.glow, inner ? 255 : 0);
    // Both coordinates rise from 0 at the lower left to 1 at the upper right.
    EXPECT_EQ(vertex.uv, Vec2(vertex.position.x > 0, vertex.position.y > 0));
  }
}

TEST_F(ModelTest, BakedLightLeavesAShadowAndDarkensWhatIsCovered) {
  const Asset<Mesh> mesh =
      BakeMesh("occlusion 1; sun #fff rot=(90 0 0); plane 8 8 grid=4; box 3 0.1 3 at=(0 0.3 0)");
  // The vertex nearest to a point. The grid puts vertices of the plane at its corner and its
  // centre, and the box floats above, so both lookups find the plane.
  const auto at = [&](Vec3 point) {
    return *std::ranges::min_element(mesh->vertices, {},
                                     [&](const Vertex& v) { return glm::distance(v.position, point); });
  };
  EXPECT_NEAR(at({4, 0, 4}).bakedLight[1], 128, 1);
  EXPECT_EQ(at({4, 0, 4}).color[0], 255);
  // The centre lies under the box, which takes away the sun in bakedLight; the covering shows
  // separately, as a darker vertex colour.
  EXPECT_EQ(at({0, 0, 0}).bakedLight[1], 0);
  EXPECT_LT(at({0, 0, 0}).color[0], 180);
}

TEST_F(ModelTest, ADamagedModelIsAnErrorThatNamesItOrStillAModel) {
  const std::string whole = Glb("bone a { box 1 }; clip C { key 0 { turn a 9 }; key 1 }");
  const auto names = testing::StartsWith("Bad.glb: ");
  // Nothing at all, one byte less than the 20 bytes before the JSON, half a file, and a file that
  // lacks its last byte.
  for (const std::size_t length : {std::size_t{0}, std::size_t{19}, whole.size() / 2, whole.size() - 1})
    EXPECT_THAT(
        [&] {
          Model::Load({"Bad.glb", whole.substr(0, length)});
        },
        testing::ThrowsMessage<ContentError>(names));

  for (std::size_t i = 0; i < whole.size(); ++i) {
    std::string bytes = whole;
    // A digit becomes another digit, so the JSON still parses and its counts and indices go wrong.
    // Other bytes become 0xff, which is never valid in UTF-8.
    bytes[i] = std::isdigit(static_cast<unsigned char>(bytes[i])) ? '9' : '\xff';
    // Loading may succeed, as some bytes do not matter. An exception other than ContentError
    // escapes and fails the test.
    try {
      Model::Load({"Bad.glb", bytes});
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), names);
    }
  }
}

// The bake passes a material's fields on unread, so this is where a misspelt one shows.
TEST_F(ModelTest, EveryBakedModelLoads) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BakedContent() + "/Resources")) {
    if (entry.path().extension() != Model::kExtension) continue;
    EXPECT_NO_THROW(Model::Load({entry.path(), ReadFile(entry.path())}));
  }
}

}  // namespace
}  // namespace zarvo
