/*
 * Runs the statements that describe clips. RunClip opens a clip and a pose, PoseNode changes that
 * pose, and each `key` stores a copy of it in the newest clip. The pose is not reset between keys,
 * so what one key sets lasts until a later statement changes it.
 */
#include "models/Interpreter.h"

namespace zarvo::models {
namespace {

Clip::Ease EaseOf(Arguments& arguments, Clip::Ease otherwise) {
  const std::optional<int> choice = arguments.Choice("ease", {"linear", "smooth", "in", "out", "step"});
  // The words must stay in the order of Clip::Ease, as the index is cast to it.
  return choice ? static_cast<Clip::Ease>(*choice) : otherwise;
}

}  // namespace

bool Interpreter::RunPosing(const Statement& statement, const Scope& scope, const Context& context) {
  constexpr std::array kWords = {"clip", "key", "turn", "move", "size", "orient", "reach"};
  const std::string& word = statement.word;
  if (std::ranges::count(kWords, word) == 0) return false;
  // pose_ is set exactly while a clip runs: `clip` needs it empty, the other words need it filled.
  if (pose_.has_value() == (word == "clip"))
    throw Mistake(word + (pose_ ? " cannot be in a clip" : " belongs in a clip"));

  Arguments arguments(statement, scope);
  if (word == "clip") {
    RunClip(statement, arguments, context);
  } else if (word == "key") {
    Scope inner = scope.Inner();
    // The block must run first, since the key records the pose that it leaves.
    Run(statement.block, inner, context);
    design.clips.back().AddKey(arguments.NextNumber(), *pose_, EaseOf(arguments, clipEase_));
  } else {
    PoseNode(word, arguments, context);
  }
  arguments.RefuseRest();
  return true;
}

void Interpreter::RunClip(const Statement& statement, Arguments& arguments, const Context& context) {
  const std::string name = arguments.NextName();
  if (std::ranges::count(design.clips, name, &Clip::Name) > 0) throw Mistake(name + " is defined already");
  // Added before the block runs, because `key` writes to the last clip.
  design.clips.emplace_back(name);
  clipEase_ = EaseOf(arguments, Clip::Ease::Smooth);
  pose_.emplace(design.nodes);
  Scope inner = arguments.Variables().Inner();
  Run(statement.block, inner, context);
  pose_.reset();

  if (const std::optional<Value> length = arguments.Option("loop"))
    design.clips.back().Close(length->Number(), clipEase_);
  if (design.clips.back().Channels().empty()) throw Mistake("the clip moves nothing");
}

void Interpreter::PoseNode(const std::string& word, Arguments& arguments, const Context& context) {
  const int node = NodeNamed(arguments.NextName(), context);
  const Vec3 value = arguments.Next().Vector();
  const Vec3 mirror(context.mirrored ? -1 : 1, 1, 1);
  // A mirror in x keeps turns about x and reverses the others: 10 20 30 becomes 10 -20 -30, while
  // an offset of 1 2 3 becomes -1 2 3.
  const Vec3 angles = value * mirror * mirror.x;
  if (word == "turn") return pose_->Turn(node, angles);
  if (word == "move") return pose_->Move(node, value * mirror);
  if (word == "size") return pose_->Size(node, value);

  const std::vector<std::string> holder = arguments.Names("of");
  // The holder is taken as posed so far; moving it later does not move the target. Without `of`
  // the space is the model's.
  const int space = holder.empty() ? -1 : NodeNamed(holder.front(), context);
  if (word == "orient") return pose_->Orient(node, pose_->Rotation(space) * FromEuler(angles));
  pose_->Reach(node, pose_->ToModel(space) * Vec4(value * mirror, 1),
               arguments.Vector("pole", {0, 0, -1}) * mirror);
}

}  // namespace zarvo::models
