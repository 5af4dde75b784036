/*
 * Expands a statement into its copies, and places, builds and finishes each one. RunCopies gives
 * every copy its own Context, and RunPlaced adds the placement, new nodes and style before Build
 * runs the shape, part or block. Faces gather in design.faces, which RunPlaced empties for the
 * time of a build, so that paint and deformation touch only the faces of that statement. Nested
 * blocks go through the same steps, from the inside out.
 */
#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include "models/Interpreter.h"
#include "models/geometry/Paint.h"
#include "models/geometry/Reshape.h"
#include "models/geometry/Shapes.h"

namespace zarvo::models {
namespace {

constexpr std::size_t kMostFaces = 500000;

Mat4 Moved(Vec3 offset, Quat turn) { return glm::translate(Mat4(1), offset) * glm::mat4_cast(turn); }

Mat4 Reflection(int axis) {
  Mat4 matrix(1);
  matrix[axis][axis] = -1;
  return matrix;
}

// A point is scaled first, then turned by `rot`, turned by `aim` and moved to `at`. `aim` is a
// point in the same space as `at`, not a direction. A scale of 0 is refused because the frame is
// inverted later.
Mat4 Placement(Arguments& arguments) {
  const Vec3 at = arguments.Vector("at", {}), scale = arguments.Vector("scale", Vec3(1));
  if (scale.x * scale.y * scale.z == 0) throw Mistake("a scale cannot be 0");
  const Quat aim = LookRotation(arguments.Vector("aim", at) - at);
  return glm::scale(Moved(at, aim * FromEuler(arguments.Vector("rot", {}))), scale);
}

}  // namespace

void Interpreter::RunCopies(const Statement& statement, const Scope& scope, const Context& context) {
  Arguments arguments(statement, scope);
  const int count = arguments.Count("repeat", 1, /*least=*/0);
  const Vec3 step = arguments.Vector("step", {}), spin = arguments.Vector("spin", {});
  const std::optional<int> mirror = arguments.Choice("mirror", {"x", "y", "z"});

  for (int image = 0; image < (mirror ? 2 : 1); ++image) {
    for (int i = 0; i < count; ++i) {
      const auto number = static_cast<float>(i);
      Context copy = context;
      if (image == 1) copy.frame *= Reflection(*mirror);
      // This goes before the statement's own placement, so `spin` also swings `at` round: `repeat`
      // 4 with `spin` 0 90 0 and `at` 1 0 0 makes a ring. `step` is not turned by `spin`: a step
      // of 2 0 0 puts the copies at 0, 2 and 4.
      copy.frame *= Moved(step * number, FromEuler(spin * number));
      // Only a mirror in x swaps left and right, and one inside another cancels out.
      copy.mirrored ^= image == 1 && mirror == 0;
      Scope inner = scope.Inner();
      if (arguments.Option("repeat")) inner.Define("copy", number);
      if (mirror) inner.Define("side", image == 1 ? -1.0f : 1.0f);
      RunPlaced(statement, inner, copy);
    }
  }
}

void Interpreter::RunPlaced(const Statement& statement, const Scope& scope, Context context) {
  Arguments arguments(statement, scope);
  // RunCopies has read these already; without this RefuseRest would not know them here.
  for (const std::string_view option : {"repeat", "step", "spin", "mirror"}) arguments.Allow(option);
  const auto part = parts_.find(statement.word);
  // A part sees its parameters and what is defined at the top of a file, but not its user's variables.
  Scope inner = (part != parts_.end() ? globals_ : scope).Inner();
  if (part != parts_.end()) {
    // The part's scope grows from the globals, so the `side` of its user has to be handed over.
    inner.Define("side", scope.Evaluate({.kind = Expression::Kind::Word, .word = "side"}));
    BindParameters(*part->second, arguments, inner);
  } else if (statement.word == "in") {
    context.parent = NodeNamed(arguments.NextName(), context);
    // Replaces the frame of the surrounding groups: what follows is placed in the node's own space
    // at rest, reflected there in a mirror image.
    context.frame = Pose(design.nodes).ToModel(context.parent) * (context.mirrored ? Reflection(0) : Mat4(1));
    const bool isBone = design.nodes[context.parent].isBone;
    context.style.bones.assign(isBone ? 1 : 0, context.parent);
    if (!isBone) context.style.node = context.parent;
  }

  context.frame *= Placement(arguments);
  if (part == parts_.end() && (statement.word == "lamp" || statement.word == "sun")) {
    AddLamp(arguments, statement.word == "sun", context);
    return arguments.RefuseRest();
  }
  // Comes before ReadStyle, so `skin` can override the binding to the new bone, or name it.
  if (statement.word == "node" || statement.word == "bone")
    AddNode(arguments.NextName(), statement.word == "bone", context);
  ReadStyle(arguments, context);
  // Takes its number before Build, where nested statements raise lastId_ further.
  const Paint paint(arguments, ++lastId_, context.style);

  Faces earlier = std::exchange(design.faces, {});
  Build(statement, arguments, inner, context);
  Faces own = std::exchange(design.faces, std::move(earlier));
  // Faces of a block or part arrive in the model's space. They are brought back to the statement's
  // own, so that the steps below work in the same space as for a shape.
  if (!FindShape(statement.word)) Transform(own, glm::inverse(context.frame));
  Refine(arguments, own);
  paint.Apply(own, scope);
  Deform(arguments, own);
  Transform(own, context.frame);
  // Must stay behind the steps above, since each may read options of its own.
  arguments.RefuseRest();

  std::ranges::move(own, std::back_inserter(design.faces));
  if (design.faces.size() > kMostFaces) throw Mistake("the model has too many faces");
}

// A shape leaves its faces in its own space; a block leaves them in the model's.
void Interpreter::Build(const Statement& statement, Arguments& arguments, Scope& inner, Context& context) {
  const std::string& word = statement.word;
  if (word == "group" || word == "node" || word == "bone" || word == "in")
    return Run(statement.block, inner, context);

  const Shape shape = FindShape(word);
  if (!shape && !parts_.contains(word)) throw Mistake(fmt::format("there is no shape or part \"{}\"", word));
  if (!statement.block.empty()) throw Mistake(word + " takes no block");
  if (!shape) return Run(parts_.at(word)->block, inner, context);

  design.faces = shape(arguments);
  for (Face& face : design.faces) {
    // A shape runs no statements, so lastId_ is still the number RunPlaced took for this one.
    face.shape = lastId_;
    face.style = context.style;
  }
}

// In "part NAME first second third=DEFAULT", the user gives values in that order or by name.
void Interpreter::BindParameters(const Statement& part, Arguments& arguments, Scope& inner) const {
  // A value given by name wins, then the next one in order, then the default. Defaults see the
  // parameters bound before them: with "part Box w h=w", "Box 2" makes both 2, and "Box w=1 3"
  // gives the 3 to h.
  const auto bind = [&](const std::string& name, const Expression* otherwise) {
    std::optional<Value> value = arguments.Option(name);
    arguments.Hide(name);
    if (!value && arguments.HasMore()) value = arguments.Next();
    if (!value && !otherwise) throw Mistake(fmt::format("{} needs its \"{}\"", part.operands[0].word, name));
    inner.Define(name, value ? *value : inner.Evaluate(*otherwise));
  };
  for (std::size_t i = 1; i < part.operands.size(); ++i) bind(part.operands[i].word, nullptr);
  for (const auto& [name, otherwise] : part.options) bind(name, &otherwise);
}

void Interpreter::ReadStyle(Arguments& arguments, Context& context) const {
  // Each option falls back on the inherited value, so a block passes its style on to what it
  // holds. `skin` replaces the inherited bones and resets the fade.
  Style& style = context.style;
  style.glow = arguments.Number("glow", style.glow);
  style.smooth = arguments.Number("smooth", style.smooth);
  style.blend = arguments.Number("blend", style.blend);
  style.castsShadow = arguments.Number("shadow", style.castsShadow) != 0;
  for (const std::string& name : arguments.Names("material")) {
    const auto found = std::ranges::find(design.materials, name, &NamedMaterial::name);
    if (found == design.materials.end()) throw Mistake(fmt::format("there is no material \"{}\"", name));
    style.material = static_cast<int>(found - design.materials.begin());
  }
  const std::vector<std::string> bones = arguments.Names("skin");
  if (!bones.empty()) {
    style.bones.clear();
    style.fade = Vec2(arguments.Option("fade").value_or(Value::List{0.0f, 0.0f}).Numbers(2, 2));
  }
  for (const std::string& name : bones) style.bones.push_back(NodeNamed(name, context));
}

// Nodes are neither scaled nor mirrored; their faces are.
void Interpreter::AddNode(const std::string& name, bool isBone, Context& context) {
  Node node{.name = Sided(name, context), .parent = context.parent, .isBone = isBone};
  // The pose of a clip has one entry for each node that existed when it began, so a new node would
  // have none.
  if (pose_) throw Mistake("a clip cannot add nodes");
  if (FindNode(design.nodes, node.name) >= 0)
    throw Mistake(fmt::format("\"{}\" is defined already", node.name));
  // The place relative to the parent at rest: a node at x = 5 under an unturned parent at x = 2
  // gets 3.
  const Mat4 local = glm::inverse(Pose(design.nodes).ToModel(context.parent)) * context.frame;
  node.position = local[3];
  node.rotation = LookRotation(local[2], local[1]);

  context.parent = static_cast<int>(design.nodes.size());
  design.nodes.push_back(std::move(node));
  context.style.bones.assign(isBone ? 1 : 0, context.parent);
  if (!isBone) context.style.node = context.parent;
}

void Interpreter::AddLamp(Arguments& arguments, bool isSun, const Context& context) {
  const Vec3 color = arguments.Next().Rgba();
  Lamp lamp{.position = context.frame[3],
            .direction = glm::normalize(Vec3(context.frame[2])),
            .color = color * arguments.Number("power", 1)};
  if (!isSun) {
    // A range of 0 marks the sun, so a lamp is kept just above it.
    lamp.range = std::max(arguments.NextNumber(), 1e-3f);
    lamp.angle = arguments.Number("angle", lamp.angle);
  }
  design.lamps.push_back(lamp);
}

}  // namespace zarvo::models
