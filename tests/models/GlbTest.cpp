#include <cstring>

#include <nlohmann/json.hpp>

#include "models/ModelTest.h"

// What the written file says, as another reader of glTF sees it.
namespace zarvo {
namespace {

// A binary file is a header of 12 bytes, then the JSON chunk's length and type, then the JSON.
nlohmann::json JsonOf(const std::string& glb) {
  std::uint32_t length = 0;
  std::memcpy(&length, glb.data() + 12, sizeof length);
  return nlohmann::json::parse(glb.substr(20, length));
}

// The bytes of an accessor of four unsigned bytes.
std::vector<std::array<int, 4>> BytesOf(const std::string& glb, const nlohmann::json& file, int accessor) {
  std::uint32_t length = 0;
  std::memcpy(&length, glb.data() + 12, sizeof length);
  const std::size_t binary = 20 + length + 8;
  const nlohmann::json& view = file["bufferViews"][file["accessors"][accessor]["bufferView"].get<int>()];
  std::vector<std::array<int, 4>> elements(file["accessors"][accessor]["count"].get<std::size_t>());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    for (int n = 0; n < 4; ++n)
      elements[i][n] =
          static_cast<unsigned char>(glb.at(binary + view.value("byteOffset", std::size_t{0}) + i * 4 + n));
  }
  return elements;
}

// The node and all above it, nearest first.
std::vector<int> LineOf(const nlohmann::json& file, int node) {
  std::vector<int> line{node};
  for (bool found = true; found;) {
    found = false;
    for (int parent = 0; parent < std::ssize(file["nodes"]) && !found; ++parent) {
      const auto children = file["nodes"][parent].value("children", std::vector<int>());
      found = std::ranges::find(children, line.back()) != children.end();
      if (found) line.push_back(parent);
    }
  }
  return line;
}

// A crowd's case: a mesh that holds faces in bones and faces in none.
constexpr std::string_view kMixed = R"(
material plain shader=Unlit
material spare shader=Unlit
bone root {
  bone a at=(-2 0 0) { bone b at=(0 1 0) }
  bone c at=(2 0 0)
}
tube 0.1 (-2 0 0) (-2 1 0) (-2 2 0) curve=2 skin=(a b)
box 0.5 skin=(a c) fade=(-0.25 0.25)
in c { box 0.2 }
box 0.5 at=(5 0 0) material=plain
clip Sway { key 0 { turn a (0 0 10) } }
)";

TEST_F(ModelTest, EverySlotOfNoWeightNamesJointZeroAndAllJointsOfASkinShareARoot) {
  const std::string glb = Glb(kMixed);
  const nlohmann::json file = JsonOf(glb);
  int skinned = 0, sums = 0, unweighedJoints = 0, twice = 0;
  for (const nlohmann::json& node : file["nodes"]) {
    if (!node.contains("mesh")) continue;
    for (const nlohmann::json& primitive : file["meshes"][node["mesh"].get<int>()]["primitives"]) {
      const nlohmann::json& attributes = primitive["attributes"];
      ASSERT_EQ(node.contains("skin"), attributes.contains("JOINTS_0")) << node["name"];
      if (!node.contains("skin")) continue;
      ++skinned;
      const auto joints = BytesOf(glb, file, attributes["JOINTS_0"]);
      const auto weights = BytesOf(glb, file, attributes["WEIGHTS_0"]);
      for (std::size_t i = 0; i < joints.size(); ++i) {
        sums += weights[i][0] + weights[i][1] + weights[i][2] + weights[i][3] != 255;
        for (int slot = 0; slot < 4; ++slot) unweighedJoints += weights[i][slot] == 0 && joints[i][slot] != 0;
        twice += weights[i][1] > 0 && joints[i][0] == joints[i][1];
      }
    }
  }
  EXPECT_EQ(sums, 0);
  EXPECT_EQ(unweighedJoints, 0);
  EXPECT_EQ(twice, 0);
  EXPECT_GT(skinned, 0);

  ASSERT_TRUE(file.contains("skins"));
  for (const nlohmann::json& skin : file["skins"]) {
    std::vector<int> common = LineOf(file, skin["joints"][0]);
    for (const int joint : skin["joints"]) {
      const std::vector<int> line = LineOf(file, joint);
      std::erase_if(common, [&line](int node) { return std::ranges::find(line, node) == line.end(); });
    }
    EXPECT_FALSE(common.empty()) << skin["joints"];
  }
}

TEST_F(ModelTest, FacesInNoBoneOfASkinnedMeshStayWhereTheyWereForTheGame) {
  const std::shared_ptr<Model> model = Bake(kMixed);
  std::vector<std::string> names;
  for (const Model::Node& node : model->nodes) names.push_back(node.name);
  EXPECT_THAT(names, testing::ElementsAre("Mesh", "Mesh.plain", "root", "a", "b", "c"));
  const Model::Node& still = model->nodes.at(1);
  EXPECT_EQ(still.parent, 0);
  ASSERT_TRUE(still.mesh);
  EXPECT_EQ(still.mesh->material->shader, Shader::Unlit);
  for (const Vertex& vertex : still.mesh->vertices) EXPECT_NEAR(vertex.position.x, 5, 0.26f);

  // The blended box goes from all a to all c: each end follows one bone whole.
  const Mesh& moving = *model->nodes[0].mesh;
  std::vector<BoneId> bones;
  for (const Joint& joint : moving.joints) bones.push_back(joint.bone);
  EXPECT_THAT(bones, testing::UnorderedElementsAre(BoneIdOf("a"), BoneIdOf("b"), BoneIdOf("c")));
  for (const Vertex& vertex : moving.vertices) {
    if (std::abs(vertex.position.x) > 0.3f) continue;
    if (std::abs(vertex.position.y) < 0.2f) continue;
    EXPECT_EQ(moving.joints.at(vertex.joints[0]).bone, BoneIdOf(vertex.position.y < 0 ? "a" : "c"));
    EXPECT_EQ(vertex.secondWeight, 0);
  }
}

TEST_F(ModelTest, ASkinWhoseJointsShareNoRootIsAMistake) {
  const auto fails = [](std::string_view message) {
    return testing::ThrowsMessage<models::Mistake>(testing::HasSubstr(message));
  };
  EXPECT_THAT([] { Glb("bone a { }; bone b { }; box 1 skin=(a b)"); },
              fails("the bones that Mesh follows have no common root"));
  EXPECT_THAT([] { Glb("bone a { }; node Arm { box 1 skin=(a,); box 2 }"); },
              fails("Arm has faces in no bone among those that follow bones, in one material"));
}

TEST_F(ModelTest, OnlyWhatTheModelUsesIsWritten) {
  struct Case {
    std::string_view source;
    std::vector<std::string> materials;
    std::size_t skins;
    bool skeleton;
  };
  for (const auto& [source, materials, skins, skeleton] : std::vector<Case>{
           // The materials that no face wears, and the empty node for faces in no node.
           {"material spare; material plain; node Box { box 1 material=plain }", {"plain"}, 0, false},
           // The clip already makes a skeleton of it.
           {"bone a { }; node Box { box 1 }; clip C { key 0 { turn a 9 } }", {"default"}, 0, true},
           // Without a clip or a skinned mesh, a skin is what tells the game of its bones.
           {"bone a { }; node Box { box 1 }", {"default"}, 1, true},
           {"bone a { }; clip C { key 0 { turn a 9 } }", {}, 0, true},
       }) {
    const nlohmann::json file = JsonOf(Glb(source));
    std::vector<std::string> written;
    for (const nlohmann::json& material : file.value("materials", nlohmann::json::array()))
      written.push_back(material["name"]);
    EXPECT_EQ(written, materials) << source;
    EXPECT_EQ(file.value("skins", nlohmann::json::array()).size(), skins) << source;
    for (const nlohmann::json& node : file["nodes"]) EXPECT_NE(node["name"], "Mesh") << source;
    EXPECT_EQ(Bake(source)->AsTemplate("Test").contains("Skeleton"), skeleton) << source;
  }

  // The node for what is in no node stays where a node hangs from it.
  const std::shared_ptr<Model> lamp = Bake("in Mesh { node Lamp at=(0 2 0) { box 1 } }");
  ASSERT_EQ(lamp->nodes.size(), 2);
  EXPECT_EQ(lamp->nodes[1].name, "Lamp");
  EXPECT_EQ(lamp->nodes[1].parent, 0);
}

}  // namespace
}  // namespace zarvo
