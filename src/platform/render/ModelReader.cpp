/*
 * Turns the bytes of a binary glTF file into a Model. Model::Load creates a ModelReader, whose
 * constructor parses the file and then converts materials, nodes with their meshes, and clips, in
 * that order; Load moves the finished model out. Numbers from the file's buffers pass through
 * Elements, which checks their range and hands them on as Vec4s. Helpers report bad content with
 * standard exceptions, to which Load adds the file's name.
 */
#include <cstring>
#include <set>

#include <tiny_gltf.h>

#include "platform/base/Error.h"
#include "platform/render/Model.h"

// glTF is right-handed and counts texture rows from the top, so x and v are turned over on the way in.
namespace zarvo {
namespace {

constexpr int kDeepestNode = 64;
const Vec4 kMirrorPoint(-1, 1, 1, 1);
// Mirroring x reverses turns about y and z but not about x. A quarter turn about y, (0, 0.707, 0,
// 0.707), becomes (0, -0.707, 0, 0.707).
const Vec4 kMirrorTurn(1, -1, -1, 1);

template <class T>
float NumberAt(const unsigned char* bytes, bool normalized) {
  T value;
  // The bytes may lie at an address that does not suit T, so they are copied instead of being read
  // through a cast pointer.
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

// Numbers that the file leaves out keep their value from `otherwise`, so a node without a rotation
// gets the one that turns nothing.
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 otherwise) {
  for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i)
    otherwise[i] = static_cast<float>(numbers[i]);
  return otherwise;
}

// Adding a half rounds to the nearest: 0.5 gives 128, and 1 gives 255.
std::uint8_t Byte(float fraction) { return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f); }

tinygltf::Model Parse(const AssetFile& file) {
  tinygltf::TinyGLTF parser;
  // All is in the one file: it may not make us open another.
  parser.SetFsCallbacks({});
  // Embedded pictures are accepted without being decoded, as nothing here uses them.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  // The constructor reads each material's fields from this stored text; without it the text would
  // be empty and the materials would keep their defaults.
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model source;
  std::string error, warning;
  if (!parser.LoadBinaryFromMemory(&source, &error, &warning,
                                   reinterpret_cast<const unsigned char*>(file.bytes.data()),
                                   static_cast<unsigned>(file.bytes.size()))) {
    throw std::runtime_error(std::string(Trim(error)));
  }
  return source;
}

// Every index is checked; what is wrong comes out as a standard exception.
class ModelReader {
 public:
  explicit ModelReader(const AssetFile& file) : source_(Parse(file)) {
    // Materials come before the nodes because MeshOf takes them from `materials_` by index. One
    // without extras is read from an empty table.
    for (const tinygltf::Material& material : source_.materials) {
      const std::string& fields = material.extras_json_string;
      materials_.push_back(Material::Load({"material " + material.name, fields.empty() ? "{}" : fields}));
    }
    // Nodes are taken from the first scene alone. A file without scenes gives no nodes, but its
    // clips are still read.
    if (!source_.scenes.empty()) {
      for (const int node : source_.scenes.front().nodes) AddNode(node, -1, 0);
    }
    for (const tinygltf::Animation& animation : source_.animations)
      model.motions.push_back(MotionOf(animation));
    model.hasBones = !source_.skins.empty();
  }

  Model model;

 private:
  static void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
  }

  // An element of under four numbers ends in ones; a matrix is four elements.
  std::vector<Vec4> Elements(int index) const {
    // An index of -1, which glTF readers use for "none", becomes a huge number in at() and throws
    // out_of_range. An accessor without a buffer view is thus refused too.
    const tinygltf::Accessor& accessor = source_.accessors.at(index);
    const tinygltf::BufferView& view = source_.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = source_.buffers.at(view.buffer).data;
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    Require(width > 0 && numbers > 0 && stride > 0, "an accessor is of no known type");
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The count and offsets are held against the buffer first, so huge ones are refused before
    // they enter the sum. Three packed positions from offset 0 need 2 * 12 + 4 * 3 = 36 bytes. A
    // count of 0 is refused, so count - 1 cannot wrap and callers get at least one element.
    Require(accessor.count > 0 &&
                std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= bytes.size() &&
                start + (accessor.count - 1) * stride + width * numbers <= bytes.size(),
            "an accessor reaches beyond its buffer");

    // Rounded up: a position takes one Vec4 and a 4x4 matrix four. Number 9 of matrix 2 lands in
    // elements[10][1].
    const std::size_t columns = (numbers + 3) / 4;
    std::vector<Vec4> elements(accessor.count * columns, Vec4(1));
    for (std::size_t i = 0; i < accessor.count; ++i) {
      for (int n = 0; n < numbers; ++n) {
        const unsigned char* at = &bytes[start + i * stride + n * width];
        float& number = elements[i * columns + n / 4][n % 4];
        number = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? NumberAt<float>(at, false)
                 : accessor.componentType == TINYGLTF_COMPONENT_TYPE_SHORT
                     ? NumberAt<std::int16_t>(at, accessor.normalized)
                 : width == 1 ? NumberAt<std::uint8_t>(at, accessor.normalized)
                 : width == 2 ? NumberAt<std::uint16_t>(at, accessor.normalized)
                              : NumberAt<std::uint32_t>(at, false);
        // The range checks, the casts to integers and the sorted times further on rely on there
        // being no NaN or infinity.
        Require(std::isfinite(number), "a number is not finite");
      }
    }
    return elements;
  }

  // A node has one mesh, so its further primitives become children named "Node.material".
  void AddNode(int index, int parent, int depth) {
    const tinygltf::Node& from = source_.nodes.at(index);
    // A node reached twice, through a loop or through two parents, fails the insert. The depth
    // limit bounds the recursion, with the top nodes at depth 0.
    Require(depth < kDeepestNode && seen_.insert(index).second, "the nodes are no tree");
    const Vec4 turn = VectorOf(from.rotation, {0, 0, 0, 1}) * kMirrorTurn;
    // The index is taken before the node is added, and the children are added later. Every parent
    // therefore stands before its children, which Model::AsTemplate relies on.
    const int own = static_cast<int>(model.nodes.size());
    model.nodes.push_back({.name = from.name,
                           .parent = parent,
                           .position = VectorOf(from.translation, {}) * kMirrorPoint,
                           .rotation = glm::normalize(Quat(turn.w, Vec3(turn))),
                           .scale = VectorOf(from.scale, Vec4(1))});
    for (std::size_t i = 0; from.mesh >= 0 && i < source_.meshes.at(from.mesh).primitives.size(); ++i) {
      const tinygltf::Primitive& primitive = source_.meshes[from.mesh].primitives[i];
      if (i > 0) {
        // A node "House" with primitives of the materials "Wall" and "Roof" holds the first mesh
        // itself and gets a child "House.Roof" for the second. A further primitive must have a
        // material, or at() throws.
        model.nodes.push_back(
            {.name = from.name + "." + source_.materials.at(primitive.material).name, .parent = own});
      }
      model.nodes.back().mesh = MeshOf(primitive, from.skin);
    }
    for (const int child : from.children) AddNode(child, own, depth + 1);
  }

  Asset<Mesh> MeshOf(const tinygltf::Primitive& primitive, int skin) const {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
    auto mesh = std::make_shared<Mesh>();
    // Positions go first, because they settle how many vertices there are for the other attributes
    // to fill. The normal points up unless the file has its own.
    for (const Vec4& position : Elements(primitive.attributes.at("POSITION")))
      mesh->vertices.push_back({.position = position * kMirrorPoint, .normal = {0, 1, 0}});

    const auto read = [&](const char* attribute, auto store) {
      if (!primitive.attributes.contains(attribute)) return;
      const std::vector<Vec4> values = Elements(primitive.attributes.at(attribute));
      // A missing attribute leaves the defaults, but one with fewer values than there are
      // positions makes at() throw.
      for (std::size_t i = 0; i < mesh->vertices.size(); ++i) store(mesh->vertices[i], values.at(i));
    };
    read("NORMAL", [](Vertex& to, Vec4 v) { to.normal = v * kMirrorPoint; });
    read("TEXCOORD_0", [](Vertex& to, Vec4 v) { to.uv = {v.x, 1 - v.y}; });
    read("COLOR_0", [](Vertex& to, Vec4 v) { to.color = {Byte(v.r), Byte(v.g), Byte(v.b), Byte(v.a)}; });
    // An attribute of three numbers gets 1 as its fourth from Elements, which makes the glow 255.
    read("_LIGHT", [](Vertex& to, Vec4 v) {
      to.bakedLight = {Byte(v.r), Byte(v.g), Byte(v.b)};
      to.glow = Byte(v.a);
    });
    read("_SLOT", [](Vertex& to, Vec4 v) {
      Require(v.x >= 0 && v.x <= Material::kPaletteSize, "a vertex has no valid palette slot");
      to.slot = static_cast<std::uint8_t>(v.x);
    });
    if (skin >= 0) {
      // The joints must be there before JOINTS_0 is read, since their count is the limit for its
      // check.
      mesh->joints = JointsOf(source_.skins.at(skin));
      read("JOINTS_0", [count = static_cast<float>(mesh->joints.size())](Vertex& to, Vec4 v) {
        Require(std::min(v.x, v.y) >= 0 && std::max(v.x, v.y) < count, "a vertex follows no joint");
        to.joints = {static_cast<std::uint8_t>(v.x), static_cast<std::uint8_t>(v.y)};
      });
      read("WEIGHTS_0", [](Vertex& to, Vec4 v) {
        // A vertex keeps two joints, so weights on a third or fourth are refused. The first
        // joint's share is what the second leaves: a second weight of 0.25 is stored as 64 of 255.
        Require(v.z == 0 && v.w == 0, "a vertex follows more than two joints");
        to.secondWeight = Byte(v.y);
      });
    }

    // A primitive without indices has -1 here and is refused by Elements.
    for (const Vec4& index : Elements(primitive.indices)) {
      Require(index.x >= 0 && index.x < static_cast<float>(mesh->vertices.size()),
              "an index names no vertex");
      mesh->indices.push_back(static_cast<std::uint32_t>(index.x));
    }
    // Fronts run anticlockwise in glTF and clockwise here, so corners 0 1 2 become 0 2 1. If the
    // count is no multiple of 3, at() throws on the last, partial triangle.
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3)
      std::swap(mesh->indices.at(i + 2), mesh->indices[i + 1]);
    if (primitive.material >= 0) mesh->material = materials_.at(primitive.material);
    // Comes last because it needs the vertices with their joints and the joints' inverse bind
    // matrices.
    mesh->Measure();
    return mesh;
  }

  std::vector<Joint> JointsOf(const tinygltf::Skin& skin) const {
    // The upper limit also keeps every joint index within the byte that a vertex has for it.
    Require(!skin.joints.empty() && skin.joints.size() <= Mesh::kMostJoints,
            "a skin has too many joints, or none");
    const std::vector<Vec4> columns = Elements(skin.inverseBindMatrices);
    std::vector<Joint> joints(skin.joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
      joints[i].bone = BoneIdOf(source_.nodes.at(skin.joints[i]).name);
      // The matrix is mirrored on both sides, as it takes mirrored points to mirrored points. The
      // x of its translation changes sign, while the number in column 0, row 0 is turned over
      // twice and stays.
      for (int c = 0; c < 4; ++c)
        joints[i].inverseBind[c] = columns.at(i * 4 + c) * kMirrorPoint * kMirrorPoint[c];
    }
    return joints;
  }

  Asset<Motion> MotionOf(const tinygltf::Animation& animation) const {
    using enum Motion::Channel::Property;
    auto motion = std::make_shared<Motion>(Motion{.name = animation.name});
    for (const tinygltf::AnimationChannel& from : animation.channels) {
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(from.sampler);
      const std::string& path = from.target_path;
      Require(path != "weights", "morph targets are not supported");
      // Bones are named, not numbered, so a clip can find them by name in a skeleton. A path other
      // than rotation or scale is taken as position.
      Motion::Channel channel{.bone = BoneIdOf(source_.nodes.at(from.target_node).name),
                              .property = path == "rotation" ? Rotation
                                          : path == "scale"  ? Scale
                                                             : Position,
                              .stepped = sampler.interpolation == "STEP",
                              .values = Elements(sampler.output)};
      for (const Vec4& time : Elements(sampler.input)) channel.times.push_back(time.x);
      // There must be one value for each time. Cubic splines store three for each key and are
      // refused by this.
      Require(channel.times.size() == channel.values.size() && std::ranges::is_sorted(channel.times),
              "a clip's keys do not match its times");
      for (Vec4& value : channel.values) {
        // Scales have no direction, so mirroring leaves them alone.
        if (channel.property != Scale) value *= channel.property == Rotation ? kMirrorTurn : kMirrorPoint;
      }
      // The clip lasts until the latest key of any channel. Elements never returns an empty list,
      // so back() has a key.
      motion->length = std::max(motion->length, channel.times.back());
      motion->channels.push_back(std::move(channel));
    }
    return motion;
  }

  tinygltf::Model source_;
  std::vector<Asset<Material>> materials_;
  std::set<int> seen_;
};

}  // namespace

std::shared_ptr<Model> Model::Load(AssetFile file) {
  try {
    return std::make_shared<Model>(std::move(ModelReader(file).model));
  } catch (const std::out_of_range&) {
    throw ContentError(file.name, "the model refers to a part that it does not have");
  } catch (const std::exception& error) {
    throw ContentError(file.name, error.what());
  }
}

}  // namespace zarvo
