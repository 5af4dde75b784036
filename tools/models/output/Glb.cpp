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
const Vec4 kMirrorPoint(-1, 1, 1, 1);
const Vec4 kMirrorTurn(1, -1, -1, 1);

using Bytes = glm::vec<4, std::uint8_t>;

Bytes ToBytes(Vec4 fractions) { return glm::clamp(fractions, 0.0f, 1.0f) * 255.0f + 0.5f; }

glm::vec<4, std::int16_t> ToShorts(Vec4 numbers) {
  return glm::round(glm::clamp(numbers, -1.0f, 1.0f) * 32767.0f);
}

tinygltf::Value ToValue(const nlohmann::json& json) {
  if (json.is_boolean()) return tinygltf::Value(json.get<bool>());
  if (json.is_number()) return tinygltf::Value(json.get<double>());
  if (json.is_string()) return tinygltf::Value(json.get<std::string>());
  tinygltf::Value::Array list;
  tinygltf::Value::Object table;
  for (const auto& [key, item] : json.items())
    (json.is_array() ? list.emplace_back() : table[key]) = ToValue(item);
  return json.is_array() ? tinygltf::Value(list) : tinygltf::Value(table);
}

class Writer {
 public:
  Writer(const Design& design, const std::vector<Surface>& surfaces) : design_(design), rest_(design.nodes) {
    file_.asset.version = "2.0";
    file_.buffers.resize(1);
    file_.scenes.resize(1);
    for (const NamedMaterial& material : design.materials) {
      tinygltf::Material& written = file_.materials.emplace_back();
      written.name = material.name;
      if (material.fields != "{}") written.extras = ToValue(nlohmann::json::parse(material.fields));
    }
    for (int node = 0; node < std::ssize(design.nodes); ++node) AddNode(node, surfaces);
    // A skin is what marks nodes as bones.
    const auto bone = std::ranges::find_if(design.nodes, &Node::isBone);
    if (file_.skins.empty() && bone != design.nodes.end())
      AddSkin({static_cast<int>(bone - design.nodes.begin())});
    for (const Clip& clip : design.clips) AddClip(clip);
    if (file_.accessors.empty()) file_.buffers.clear();
  }

  std::string Finish() {
    std::ostringstream stream;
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
      if constexpr (std::is_same_v<decltype(value), const Vec3> ||
                    std::is_same_v<decltype(value), const float>)
        Widen(accessor, Vec3(value), sizeof value / sizeof(float));
    }
    view.byteLength = data.size() - view.byteOffset;
    return static_cast<int>(file_.accessors.size()) - 1;
  }

  template <class Get>
  int AddBytes(const Surface& surface, Get get, bool normalized = true) {
    return Add(surface.vertices, TINYGLTF_TYPE_VEC4, get, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, normalized);
  }

  static void Widen(tinygltf::Accessor& accessor, Vec3 value, int count) {
    accessor.minValues.resize(count, std::numeric_limits<double>::max());
    accessor.maxValues.resize(count, std::numeric_limits<double>::lowest());
    for (int i = 0; i < count; ++i) {
      accessor.minValues[i] = std::min<double>(accessor.minValues[i], value[i]);
      accessor.maxValues[i] = std::max<double>(accessor.maxValues[i], value[i]);
    }
  }

  void AddNode(int index, const std::vector<Surface>& surfaces) {
    const Node& node = design_.nodes[index];
    tinygltf::Node& written = file_.nodes.emplace_back();
    written.name = node.name;
    written.translation = {-node.position.x, node.position.y, node.position.z};
    written.rotation = {node.rotation.x, -node.rotation.y, -node.rotation.z, node.rotation.w};

    std::vector<const Surface*> own;
    for (const Surface& surface : surfaces) {
      if (surface.node == index) own.push_back(&surface);
    }
    // The node for what is in no node is left out when there is no such thing.
    if (index > 0 || !own.empty())
      (node.parent < 0 ? file_.scenes.front().nodes : file_.nodes[node.parent].children).push_back(index);
    if (own.empty()) return;

    const std::vector<int> joints = JointsOf(own);
    if (joints.size() > kMostJoints) throw Mistake(node.name + " follows more than 56 bones");
    if (!joints.empty()) written.skin = AddSkin(joints);
    written.mesh = static_cast<int>(file_.meshes.size());
    tinygltf::Mesh& mesh = file_.meshes.emplace_back();
    for (const Surface* surface : own) mesh.primitives.push_back(PrimitiveOf(*surface, joints));
  }

  static std::vector<int> JointsOf(const std::vector<const Surface*>& surfaces) {
    std::vector<int> joints;
    if (std::ranges::none_of(surfaces, &Surface::skinned)) return joints;
    for (const Surface* surface : surfaces) {
      for (const Vertex& vertex : surface->vertices)
        joints.insert(joints.end(), vertex.bones.begin(), vertex.bones.end());
    }
    std::ranges::sort(joints);
    joints.erase(std::unique(joints.begin(), joints.end()), joints.end());
    return joints;
  }

  int AddSkin(const std::vector<int>& joints) {
    tinygltf::Skin& skin = file_.skins.emplace_back();
    skin.joints = joints;
    skin.inverseBindMatrices = Add(joints, TINYGLTF_TYPE_MAT4, [this](int joint) {
      Mat4 matrix = glm::inverse(rest_.ToModel(joint));
      for (int column = 0; column < 4; ++column) matrix[column] *= kMirrorPoint * kMirrorPoint[column];
      return matrix;
    });
    return static_cast<int>(file_.skins.size()) - 1;
  }

  tinygltf::Primitive PrimitiveOf(const Surface& surface, const std::vector<int>& joints) {
    // A skinned mesh stays in the model's space.
    const Mat4 toNode = joints.empty() ? glm::inverse(rest_.ToModel(surface.node)) : Mat4(1);
    const auto place = [&toNode](Vec3 vector, float w) {
      return Vec3(toNode * Vec4(vector, w) * kMirrorPoint);
    };
    const auto joint = [&joints](int node) {
      return std::ranges::lower_bound(joints, node) - joints.begin();
    };
    const std::vector<Vertex>& vertices = surface.vertices;

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = surface.material;
    auto& attributes = primitive.attributes;
    attributes["POSITION"] =
        Add(vertices, TINYGLTF_TYPE_VEC3, [&](const Vertex& v) { return place(v.position, 1); });
    attributes["NORMAL"] =
        Add(vertices, TINYGLTF_TYPE_VEC3, [&](const Vertex& v) { return place(v.normal, 0); });
    attributes["TEXCOORD_0"] =
        Add(vertices, TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return Vec2(v.uv.x, 1 - v.uv.y); });
    attributes["COLOR_0"] = AddBytes(surface, [](const Vertex& v) { return ToBytes(v.color); });
    attributes["_LIGHT"] = AddBytes(surface, [](const Vertex& v) {
      return ToBytes({v.light / 2.0f, v.glow});
    });
    attributes["_SLOT"] = AddBytes(
        surface, [](const Vertex& v) { return Bytes(v.slot, 0, 0, 0); }, /*normalized=*/false);
    if (!joints.empty()) {
      attributes["JOINTS_0"] = AddBytes(
          surface, [&](const Vertex& v) { return Bytes(joint(v.bones[0]), joint(v.bones[1]), 0, 0); },
          /*normalized=*/false);
      attributes["WEIGHTS_0"] = AddBytes(surface, [](const Vertex& v) {
        const int second = ToBytes(Vec4(v.secondWeight)).x;
        return Bytes(255 - second, second, 0, 0);
      });
    }
    std::vector<std::uint32_t> indices = surface.indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    primitive.indices =
        Add(indices, TINYGLTF_TYPE_SCALAR, std::identity(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    return primitive;
  }

  void AddClip(const Clip& clip) {
    constexpr std::array kPaths = {"translation", "rotation", "scale"};
    tinygltf::Animation& animation = file_.animations.emplace_back();
    animation.name = clip.Name();
    for (const Clip::Channel& channel : clip.Channels()) {
      tinygltf::AnimationChannel& written = animation.channels.emplace_back();
      written.sampler = static_cast<int>(animation.samplers.size());
      written.target_node = channel.node;
      written.target_path = kPaths[static_cast<int>(channel.property)];

      tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
      sampler.input = Add(channel.times, TINYGLTF_TYPE_SCALAR, std::identity());
      const Vec4 mirror = channel.property == Clip::Property::Position ? kMirrorPoint : Vec4(1);
      sampler.output =
          channel.property == Clip::Property::Rotation
              ? Add(
                    channel.values, TINYGLTF_TYPE_VEC4, [](Vec4 v) { return ToShorts(v * kMirrorTurn); },
                    TINYGLTF_COMPONENT_TYPE_SHORT, /*normalized=*/true)
              : Add(channel.values, TINYGLTF_TYPE_VEC3, [&](Vec4 v) { return Vec3(v * mirror); });
    }
  }

  const Design& design_;
  const Pose rest_;
  tinygltf::Model file_;
};

}  // namespace

std::string ToGlb(const Design& design) {
  std::vector<Surface> surfaces = MakeSurfaces(design);
  BakeLight(design, surfaces);
  return Writer(design, surfaces).Finish();
}

}  // namespace zarvo::models
