/*
 * Walks the parsed statements and fills `design`. Run takes a block one statement at a time, and
 * Dispatch offers each to the control words, then to the clip words, and leaves the rest to
 * RunCopies, so the earlier groups win over a part of the same name. Variables travel in the
 * Scope, place and style in the Context, while parts and the list of files read belong to the
 * whole interpreter.
 */
#include "models/Interpreter.h"

#include <nlohmann/json.hpp>

#include "models/geometry/Shapes.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"

namespace zarvo::models {
namespace {

constexpr int kDeepestNesting = 100;

nlohmann::json ToJson(const Value& value) {
  if (value.IsNumber()) return value.Number();
  if (value.IsText()) return value.Text();
  nlohmann::json list = nlohmann::json::array();
  for (const Value& item : value.Items()) list.push_back(ToJson(item));
  return list;
}

// The word is taken as written and not evaluated, since it names something that may not exist yet.
const std::string& WordAt(const Statement& statement, std::size_t index) {
  if (index >= statement.operands.size() || statement.operands[index].kind != Expression::Kind::Word)
    throw Mistake(statement.word + " needs a name");
  return statement.operands[index].word;
}

}  // namespace

void Interpreter::RunFile(const std::filesystem::path& file) {
  // Noted before the file runs, so that files which use each other do not recurse: Use skips what
  // is in this list.
  filesRead.push_back(std::filesystem::absolute(file).lexically_normal());
  RunSource(ReadFile(file), file);
}

// The source runs in the global scope with a fresh context, even when `use` stands inside a group.
// sources_ keeps the statements alive, because parts_ points into them.
void Interpreter::RunSource(std::string_view source, const std::filesystem::path& name) {
  const std::filesystem::path outerFolder = std::exchange(folder_, name.parent_path());
  Run(sources_.emplace_back(Parse(source, name.string())), globals_, {});
  folder_ = outerFolder;
}

void Interpreter::Run(Block block, Scope& scope, const Context& context) {
  for (const Statement& statement : block) {
    try {
      if (++depth_ > kDeepestNesting) throw Mistake("nested too deeply; does a part use itself?");
      Dispatch(statement, scope, context);
      --depth_;
    } catch (const Mistake& mistake) {
      // The innermost statement gives the error its place. Further out, only the use of a part
      // adds its own place and name. A throw leaves depth_ raised, so the error of a part that
      // uses itself is not wrapped again at every level.
      throw ContentError(statement.where, mistake.what());
    } catch (const ContentError& error) {
      if (!parts_.contains(statement.word) || depth_ > kDeepestNesting) throw;
      throw ContentError(statement.where, fmt::format("in {}: {}", statement.word, error.what()));
    }
  }
}

void Interpreter::Dispatch(const Statement& statement, Scope& scope, const Context& context) {
  if (!RunControl(statement, scope, context) && !RunPosing(statement, scope, context))
    RunCopies(statement, scope, context);
}

bool Interpreter::RunControl(const Statement& statement, Scope& scope, const Context& context) {
  const std::string& word = statement.word;
  Arguments arguments(statement, scope);
  if (word == "let") {
    if (statement.options.empty() || arguments.HasMore()) throw Mistake("expected let name = value");
    // Each value is defined before the next is evaluated, so a later one can build on it.
    for (const auto& [name, value] : statement.options) scope.Define(name, scope.Evaluate(value));
  } else if (word == "part") {
    const std::string& name = WordAt(statement, 0);
    // Only the statement's address is stored; the block runs when the part is used. Build looks
    // for shapes first, so a part may not take a shape's name.
    if (FindShape(name) || !parts_.emplace(name, &statement).second)
      throw Mistake(name + " is defined already");
  } else if (word == "material") {
    DefineMaterial(statement, scope);
  } else if (word == "for") {
    Loop(statement, scope, context);
  } else if (word == "if") {
    const bool holds = arguments.NextNumber() != 0;
    arguments.RefuseRest();
    // Runs in the same scope, so a `let` in the block still holds after it.
    Run(holds ? statement.block : statement.otherwise, scope, context);
  } else if (word == "use") {
    Use(arguments.NextName());
    arguments.RefuseRest();
  } else if (word == "seed") {
    // The sign and the fraction are dropped: -3 and 3.5 both seed with 3.
    random_.seed(static_cast<unsigned>(std::abs(arguments.NextNumber())));
    arguments.RefuseRest();
  } else if (word == "occlusion") {
    design.occlusion = {arguments.NextNumber(), arguments.Number("strength", Occlusion().strength)};
    arguments.RefuseRest();
  } else {
    return false;
  }
  return true;
}

void Interpreter::Use(const std::string& name) {
  // The folder of the running file comes first, so its file wins over one of the same name in the
  // library.
  for (const std::filesystem::path& folder : {folder_, library_}) {
    const std::filesystem::path file = std::filesystem::absolute(folder / name).lexically_normal();
    if (std::ranges::count(filesRead, file) > 0) return;
    if (std::filesystem::exists(file)) return RunFile(file);
  }
  throw Mistake(fmt::format("there is no file \"{}\"", name));
}

void Interpreter::DefineMaterial(const Statement& statement, const Scope& scope) {
  nlohmann::json fields = nlohmann::json::object();
  for (const auto& [key, value] : statement.options) {
    if (key == "shader" || key == "blend") {
      fields[key] = scope.EvaluateNames(value).Text();
    } else if (key == "fog" || key == "doubleSided" || key == "depthTest") {
      fields[key] = scope.Evaluate(value).Number() != 0;
    } else {
      fields[key] = ToJson(scope.Evaluate(value));
    }
  }
  const NamedMaterial material{Arguments(statement, scope).NextName(), fields.dump(),
                               fields.value("blend", "Opaque") == "Opaque"};
  // A material defined again is replaced in its old place, so the indices that faces already hold
  // stay valid and now mean the new one.
  const auto earlier = std::ranges::find(design.materials, material.name, &NamedMaterial::name);
  (earlier != design.materials.end() ? *earlier : design.materials.emplace_back()) = material;
}

// "for i COUNT", "for i FIRST LAST" or "for item LIST".
void Interpreter::Loop(const Statement& statement, const Scope& scope, const Context& context) {
  constexpr float kMostTurns = 100000;
  const std::string& variable = WordAt(statement, 0);
  Arguments arguments(statement, scope);
  arguments.NextName();
  const Value first = arguments.Next();
  Value::List items;
  if (first.IsList()) {
    items = first.Items();
  } else {
    // Both ends are included: "for i 3" gives 0, 1, 2 and "for i 2 4" gives 2, 3, 4. "for i 0"
    // becomes 0 to -1 and runs no turn.
    const Vec2 range =
        arguments.HasMore() ? Vec2(first.Number(), arguments.NextNumber()) : Vec2(0, first.Number() - 1);
    // The bound also keeps ++i exact; from 16777216 on, adding 1 to a float would change nothing
    // and the loop would not end.
    if (std::max(std::abs(range.x), std::abs(range.y)) > kMostTurns) throw Mistake("the loop is too long");
    for (float i = range.x; i <= range.y; ++i) items.emplace_back(i);
  }
  arguments.RefuseRest();
  for (const Value& item : items) {
    Scope inner = scope.Inner();
    inner.Define(variable, item);
    Run(statement.block, inner, context);
  }
}

std::string Interpreter::Sided(std::string name, const Context& context) {
  if (context.mirrored && (name.ends_with("_L") || name.ends_with("_R")))
    name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

int Interpreter::NodeNamed(const std::string& name, const Context& context) const {
  const int node = FindNode(design.nodes, Sided(name, context));
  if (node < 0) throw Mistake(fmt::format("there is no node or bone \"{}\"", Sided(name, context)));
  return node;
}

}  // namespace zarvo::models
