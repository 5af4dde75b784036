/*
 * Turns a design into the bytes of a binary glTF file. ToGlb makes the surfaces, bakes their light
 * and hands both to a Writer, whose constructor fills a tinygltf model that Finish then writes
 * out. The order inside the constructor matters: materials and nodes get their places in the file
 * first, then meshes, skins and clips refer to those places. All numbers, from positions to key
 * times, pass through Add, which appends them to one shared buffer and answers with an accessor's
 * index.
 */
#include "models/output/Glb.h"

#include <sstream>

#include <glm/matrix.hpp>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "models/language/Value.h"
#include "models/output/BakedLight.h"

// glTF is right-handed and counts texture rows from the top, so x and v are turned over on the way out.
namespace zarvo::models {
namespace {

// As many as the game's shaders hold.
constexpr std::size_t kMostJoints = 56;
// Negates x of a point or a direction, and leaves w alone so that it works on homogeneous vectors.
const Vec4 kMirrorPoint(-1, 1, 1, 1);
// The same mirroring for a quaternion in the order x, y, z, w: a turn about x keeps its sense,
// while turns about y and z are reversed.
const Vec4 kMirrorTurn(1, -1, -1, 1);

using Bytes = glm::vec<4, std::uint8_t>;

Bytes ToBytes(Vec4 fractions) { return glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f; }

// For normalized shorts, which a reader divides by 32767. The range is symmetric, so -1 gives
// -32767 and -32768 never occurs; 0.25 gives 8191.75 and so 8192.
glm::vec<4, std::int16_t> ToShorts(Vec4 numbers) {
  return glm::round(glm::clamp(numbers, -1.0f, 1.0f) * 32767.0f);
}

// Copies JSON into tinygltf's own type, calling itself for nested items. All numbers become
// doubles, whole ones too, and null ends as an empty object because it has no items.
tinygltf::Value ToValue(const nlohmann::json& json) {
  if (json.is_boolean()) return tinygltf::Value(json.get<bool>());
  if (json.is_number()) return tinygltf::Value(json.get<double>());
  if (json.is_string()) return tinygltf::Value(json.get<std::string>());
  tinygltf::Value::Array list;
  tinygltf::Value::Object table;
  // For an array, `key` is only the index as text and goes unused; the order of the items is what
  // counts.
  for (const auto& [key, item] : json.items())
    (json.is_array() ? list.emplace_back() : table[key]) = ToValue(item);
  return json.is_array() ? tinygltf::Value(list) : tinygltf::Value(table);
}

// Does all its work on construction; Finish only serializes. The surfaces are read during
// construction alone, but the design is kept by reference and must outlive the writer.
class Writer {
 public:
  Writer(const Design& design, const std::vector<Surface>& surfaces) : design_(design), rest_(design.nodes) {
    file_.asset.version = "2.0";
    file_.buffers.resize(1);
    file_.scenes.resize(1);
    // Only the materials that some faces wear, in the order of their definitions.
    materials_.assign(design.materials.size(), -1);
    // Zero only marks a material as worn here; the loop below replaces it by the real place. With
    // three materials of which the first and last are worn, the list ends as 0, -1, 1.
    for (const Surface& surface : surfaces) materials_.at(surface.material) = 0;
    for (int material = 0; material < std::ssize(design.materials); ++material) {
      if (materials_[material] < 0) continue;
      materials_[material] = static_cast<int>(file_.materials.size());
      tinygltf::Material& written = file_.materials.emplace_back();
      written.name = design.materials[material].name;
      if (design.materials[material].fields != "{}")
        written.extras = ToValue(nlohmann::json::parse(design.materials[material].fields));
    }
    // Taken before NumberNodes, which must know what the clips move, and kept for AddClip.
    for (const Clip& clip : design.clips) channels_.push_back(clip.Channels());
    NumberNodes(surfaces);
    for (int node = 0; node < std::ssize(design.nodes); ++node) AddNode(node, surfaces);
    // A skin is what tells the game that a model has bones. A clip tells it too.
    const auto bone = std::ranges::find_if(design.nodes, &Node::isBone);
    // The skin of a single bone is enough for this. It comes after the nodes, since only then is
    // it known whether a mesh has brought a skin of its own.
    if (file_.skins.empty() && design.clips.empty() && bone != design.nodes.end())
      AddSkin({static_cast<int>(bone - design.nodes.begin())});
    for (std::size_t clip = 0; clip < design.clips.size(); ++clip)
      AddClip(design.clips[clip], channels_[clip]);
    // glTF allows no buffer of zero length, so a file without any data goes without one. This has
    // to come last, as Add writes to the first buffer.
    if (file_.accessors.empty()) file_.buffers.clear();
  }

  std::string Finish() {
    std::ostringstream stream;
    // The stream gets one self-contained binary file, with the buffer inside it.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, stream, /*prettyPrint=*/false,
                                                     /*writeBinary=*/true))
      throw Mistake("the model cannot be written");
    return stream.str();
  }

 private:
  // Adds an accessor for what `get` gives of each item.
  template <class Items, class Get>
  int Add(const Items& items, int type, Get get, int component = TINYGLTF_COMPONENT_TYPE_FLOAT,
          bool normalized = false) {
    std::vector<unsigned char>& data = file_.buffers.front().data;
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    // Each call gets a view of its own, starting where the last one ended. No padding is needed:
    // every kind of item written here takes a multiple of four bytes, so each view starts on the
    // boundary that glTF asks for.
    view.byteOffset = data.size();
    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file_.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = component;
    accessor.normalized = normalized;
    accessor.count = items.size();
    for (const auto& item : items) {
      const auto value = get(item);
      const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
      data.insert(data.end(), bytes, bytes + sizeof value);
      // Only Vec3 and float items get a minimum and maximum. glTF demands these for positions and
      // for the times of a clip; the other Vec3 data gets them along the way.
      if constexpr (std::is_same_v<decltype(value), const Vec3> ||
                    std::is_same_v<decltype(value), const float>)
        Widen(accessor, Vec3(value), sizeof value / sizeof(float));
    }
    view.byteLength = data.size() - view.byteOffset;
    // Views and accessors are added in pairs and nowhere else, so the two share their index.
    return static_cast<int>(file_.accessors.size()) - 1;
  }

  // Always four bytes to a vertex, even where fewer are used, which keeps vertex data aligned.
  // When normalized, a reader sees fractions of 255; otherwise it sees whole numbers.
  template <class Get>
  int AddBytes(const Surface& surface, Get get, bool normalized = true) {
    return Add(surface.vertices, TINYGLTF_TYPE_VEC4, get, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, normalized);
  }

  static void Widen(tinygltf::Accessor& accessor, Vec3 value, int count) {
    // Fills the limits on the first call only, because a later resize to the same count changes
    // nothing. After the values 2 and -1 the minimum is -1 and the maximum 2.
    accessor.minValues.resize(count, std::numeric_limits<double>::max());
    accessor.maxValues.resize(count, std::numeric_limits<double>::lowest());
    for (int i = 0; i < count; ++i) {
      accessor.minValues[i] = std::min<double>(accessor.minValues[i], value[i]);
      accessor.maxValues[i] = std::max<double>(accessor.maxValues[i], value[i]);
    }
  }

  // The node for what is in no node is left out when nothing is in it, under it or moved by a clip.
  void NumberNodes(const std::vector<Surface>& surfaces) {
    // Each of the three cases would later look up the place of node 0 in the file: for a mesh, for
    // a parent or for a channel's target. Leaving one out would let -1 be used as an index.
    const bool firstIsUsed =
        std::ranges::any_of(surfaces, [](const Surface& surface) { return surface.node == 0; }) ||
        std::ranges::any_of(design_.nodes, [](const Node& node) { return node.parent == 0; }) ||
        std::ranges::any_of(channels_, [](const std::vector<Clip::Channel>& clip) {
          return std::ranges::any_of(clip, [](const Clip::Channel& channel) { return channel.node == 0; });
        });
    // Every other node keeps its order and moves down by one when the first is left out: three
    // nodes become -1, 0, 1 instead of 0, 1, 2.
    for (int node = 0; node < std::ssize(design_.nodes); ++node)
      nodes_.push_back(node > 0 || firstIsUsed ? static_cast<int>(nodes_.size()) - !firstIsUsed : -1);
    file_.nodes.resize(design_.nodes.size() - !firstIsUsed);
  }

  // Writes one node, hangs it under its parent or the scene, and gives it at most one mesh with
  // one skin. Parts that must not bend become extra nodes at the end of the list, so the places
  // given by NumberNodes stay valid.
  void AddNode(int index, const std::vector<Surface>& surfaces) {
    const Node& node = design_.nodes[index];
    if (nodes_[index] < 0) return;
    tinygltf::Node& written = file_.nodes[nodes_[index]];
    written.name = node.name;
    written.translation = {-node.position.x, node.position.y, node.position.z};
    written.rotation = {node.rotation.x, -node.rotation.y, -node.rotation.z, node.rotation.w};
    (node.parent < 0 ? file_.scenes.front().nodes : file_.nodes[nodes_[node.parent]].children)
        .push_back(nodes_[index]);

    std::vector<const Surface*> own, still;
    for (const Surface& surface : surfaces) {
      if (surface.node == index) own.push_back(&surface);
    }
    if (own.empty()) return;
    // A skin may bend only what follows its bones. What follows none goes to a child that the game
    // would make of it anyway, "Node.material", where it keeps to the node unbent.
    if (std::ranges::any_of(own, &Surface::skinned)) {
      // The unskinned surfaces are copied out before they are erased; afterwards `own` holds
      // skinned ones only.
      std::ranges::copy_if(own, std::back_inserter(still), std::not_fn(&Surface::skinned));
      std::erase_if(own, std::not_fn(&Surface::skinned));
    }

    const std::vector<int> joints = JointsOf(own);
    // Both bones of a vertex count, even when the second has no weight.
    if (joints.size() > kMostJoints) throw Mistake(node.name + " follows more than 56 bones");
    if (!joints.empty() && !ShareARoot(joints)) {
      // Faces without bones carry their own node as a bone. So when this node is among the joints,
      // such faces share a surface with boned ones, and that is the likelier cause to report.
      throw Mistake(std::ranges::binary_search(joints, index)
                        ? node.name + " has faces in no bone among those that follow bones, in one material"
                        : "the bones that " + node.name + " follows have no common root");
    }
    if (!joints.empty()) file_.nodes[nodes_[index]].skin = AddSkin(joints);
    file_.nodes[nodes_[index]].mesh = AddMesh(own, joints);
    // Going backwards and inserting at the front keeps the order of the surfaces: B goes in first,
    // then A before it, giving A, B.
    for (auto child = still.rbegin(); child != still.rend(); ++child) {
      const int added = static_cast<int>(file_.nodes.size());
      tinygltf::Node& part = file_.nodes.emplace_back();
      part.name = node.name + "." + design_.materials[(*child)->material].name;
      part.mesh = AddMesh({*child}, {});
      // Looked up anew, because adding a node may move the whole list and leave the reference
      // `written` dangling.
      std::vector<int>& children = file_.nodes[nodes_[index]].children;
      children.insert(children.begin(), added);
    }
  }

  // A skin's joints must lie under one node, so that a reader can tell where its skeleton begins.
  bool ShareARoot(const std::vector<int>& joints) const {
    // Gives the node itself and everything above it, so a joint that is an ancestor of the others
    // counts as their root.
    const auto line = [this](int node) {
      std::vector<int> nodes;
      for (; node >= 0; node = design_.nodes[node].parent) nodes.push_back(node);
      return nodes;
    };
    std::vector<int> common = line(joints.front());
    for (const int joint : joints) {
      const std::vector<int> above = line(joint);
      std::erase_if(common, [&above](int node) { return std::ranges::find(above, node) == above.end(); });
    }
    return !common.empty();
  }

  // Each surface becomes one primitive, since a primitive can have only one material. With no
  // joints the primitives are written without joints and weights.
  int AddMesh(const std::vector<const Surface*>& surfaces, const std::vector<int>& joints) {
    std::vector<tinygltf::Primitive> primitives;
    for (const Surface* surface : surfaces) primitives.push_back(PrimitiveOf(*surface, joints));
    file_.meshes.emplace_back().primitives = std::move(primitives);
    return static_cast<int>(file_.meshes.size()) - 1;
  }

  static std::vector<int> JointsOf(const std::vector<const Surface*>& surfaces) {
    std::vector<int> joints;
    // Unskinned vertices name their own node as a bone, so without this test every mesh would get
    // a skin.
    if (std::ranges::none_of(surfaces, &Surface::skinned)) return joints;
    for (const Surface* surface : surfaces) {
      for (const Vertex& vertex : surface->vertices)
        joints.insert(joints.end(), vertex.bones.begin(), vertex.bones.end());
    }
    // Sorting brings duplicates together for `unique`, and lets others find a joint by binary
    // search.
    std::ranges::sort(joints);
    joints.erase(std::unique(joints.begin(), joints.end()), joints.end());
    return joints;
  }

  // The order of `joints` is shared by three things that must agree: the skin's list, its matrices
  // and the joint numbers that PrimitiveOf writes for the vertices.
  int AddSkin(const std::vector<int>& joints) {
    tinygltf::Skin& skin = file_.skins.emplace_back();
    for (const int joint : joints) skin.joints.push_back(nodes_.at(joint));
    skin.inverseBindMatrices = Add(joints, TINYGLTF_TYPE_MAT4, [this](int joint) {
      Mat4 matrix = glm::inverse(rest_.ToModel(joint));
      // Mirrors the matrix from both sides, so it takes mirrored points to mirrored points.
      // Entries change sign where either the row or the column is x, but not where both are.
      for (int column = 0; column < 4; ++column) matrix[column] *= kMirrorPoint * kMirrorPoint[column];
      return matrix;
    });
    return static_cast<int>(file_.skins.size()) - 1;
  }

  tinygltf::Primitive PrimitiveOf(const Surface& surface, const std::vector<int>& joints) {
    // A skinned mesh stays in the model's space.
    const Mat4 toNode = joints.empty() ? glm::inverse(rest_.ToModel(surface.node)) : Mat4(1);
    // Moves a vector from the model's space to that of the mesh, then mirrors it. Positions pass w
    // as 1; normals pass 0, so that the translation does not touch them.
    const auto place = [&toNode](Vec3 vector, float w) {
      return Vec3(toNode * Vec4(vector, w) * kMirrorPoint);
    };
    // A vertex names joints by their place in the skin, not by node: among joints 3, 5 and 9, node
    // 5 is 1.
    const auto joint = [&joints](int node) {
      return std::ranges::lower_bound(joints, node) - joints.begin();
    };
    const std::vector<Vertex>& vertices = surface.vertices;

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = materials_.at(surface.material);
    auto& attributes = primitive.attributes;
    attributes["POSITION"] =
        Add(vertices, TINYGLTF_TYPE_VEC3, [&](const Vertex& v) { return place(v.position, 1); });
    attributes["NORMAL"] =
        Add(vertices, TINYGLTF_TYPE_VEC3, [&](const Vertex& v) { return place(v.normal, 0); });
    attributes["TEXCOORD_0"] =
        Add(vertices, TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return Vec2(v.uv.x, 1 - v.uv.y); });
    attributes["COLOR_0"] = AddBytes(surface, [](const Vertex& v) { return ToBytes(v.color); });
    // Light is halved to make room for values up to 2: 1.5 is stored as 191, and anything above 2
    // is cut off. Whoever reads it has to double it. Glow takes the fourth byte as it is.
    attributes["_LIGHT"] = AddBytes(surface, [](const Vertex& v) {
      return ToBytes({v.light / 2.0f, v.glow});
    });
    attributes["_SLOT"] = AddBytes(
        surface, [](const Vertex& v) { return Bytes(v.slot, 0, 0, 0); }, /*normalized=*/false);
    if (!joints.empty()) {
      // Joints and weights come from the same function, so that its swapping and clearing affects
      // both alike.
      attributes["JOINTS_0"] = AddBytes(
          surface, [&](const Vertex& v) { return Influences(v, joint).first; }, /*normalized=*/false);
      attributes["WEIGHTS_0"] =
          AddBytes(surface, [&](const Vertex& v) { return Influences(v, joint).second; });
    }
    std::vector<std::uint32_t> indices = surface.indices;
    // Mirroring x reverses the way each triangle winds, and would turn its front into its back.
    // Exchanging two corners, 0, 1, 2 to 0, 2, 1, sets it right.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    primitive.indices =
        Add(indices, TINYGLTF_TYPE_SCALAR, std::identity(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    // Says what each view is for, so that a reader can upload it as it is.
    for (const auto& [name, accessor] : attributes) ViewOf(accessor).target = TINYGLTF_TARGET_ARRAY_BUFFER;
    ViewOf(primitive.indices).target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    return primitive;
  }

  tinygltf::BufferView& ViewOf(int accessor) {
    return file_.bufferViews.at(file_.accessors.at(accessor).bufferView);
  }

  void AddClip(const Clip& clip, const std::vector<Clip::Channel>& channels) {
    // Indexed by the number of the clip's property, so the order must match that enumeration.
    constexpr std::array kPaths = {"translation", "rotation", "scale"};
    tinygltf::Animation& animation = file_.animations.emplace_back();
    animation.name = clip.Name();
    for (const Clip::Channel& channel : channels) {
      tinygltf::AnimationChannel& written = animation.channels.emplace_back();
      // Taken before the sampler is added, so it is the index that the sampler is about to get.
      written.sampler = static_cast<int>(animation.samplers.size());
      written.target_node = nodes_.at(channel.node);
      written.target_path = kPaths[static_cast<int>(channel.property)];

      tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
      sampler.input = Add(channel.times, TINYGLTF_TYPE_SCALAR, std::identity());
      // Scales stay as they are, since mirroring an axis does not change lengths along it.
      const Vec4 mirror = channel.property == Clip::Property::Position ? kMirrorPoint : Vec4(1);
      sampler.output =
          channel.property == Clip::Property::Rotation
              ? Add(
                    channel.values, TINYGLTF_TYPE_VEC4, [](Vec4 v) { return ToShorts(v * kMirrorTurn); },
                    TINYGLTF_COMPONENT_TYPE_SHORT, /*normalized=*/true)
              : Add(channel.values, TINYGLTF_TYPE_VEC3, [&](Vec4 v) { return Vec3(v * mirror); });
    }
  }

  // A vertex's joints and their weights out of 255. A slot without weight names joint 0, and a joint
  // comes once, so that every reader of the file takes the same from it.
  template <class Joint>
  static std::pair<Bytes, Bytes> Influences(const Vertex& vertex, Joint joint) {
    auto first = static_cast<std::uint8_t>(joint(vertex.bones[0]));
    auto second = static_cast<std::uint8_t>(joint(vertex.bones[1]));
    // Only the second share is rounded; the first is what remains of 255, so the two always add up
    // exactly. A second weight of 0.25 gives 64 and 191.
    auto share = static_cast<std::uint8_t>(ToBytes(Vec4(vertex.secondWeight)).x);
    if (first == second) share = 0;
    // The second bone has all the weight, so it moves to the first slot and the other is dropped.
    if (share == 255) {
      std::swap(first, second);
      share = 0;
    }
    // Comes last, because both cases above can bring the share to 0.
    if (share == 0) second = 0;
    return {Bytes(first, second, 0, 0), Bytes(255 - share, share, 0, 0)};
  }

  const Design& design_;
  const Pose rest_;
  tinygltf::Model file_;
  std::vector<int> materials_;  // their places in the file, by design; -1 where none wears it
  std::vector<int> nodes_;      // likewise
  std::vector<std::vector<Clip::Channel>> channels_;  // by clip
};

}  // namespace

// The baking must come between the other two steps: it changes the vertices that the writer then
// copies.
std::string ToGlb(const Design& design) {
  std::vector<Surface> surfaces = MakeSurfaces(design);
  BakeLight(design, surfaces);
  return Writer(design, surfaces).Finish();
}

}  // namespace zarvo::models
