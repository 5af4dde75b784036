#pragma once

#include <filesystem>
#include <list>

#include "models/Design.h"
#include "models/language/Arguments.h"

namespace zarvo::models {

// Runs a model's source and collects what it describes.
class Interpreter {
 public:
  // `use` looks beside the file that says it, and then in `library`.
  explicit Interpreter(std::filesystem::path library = {}) : library_(std::move(library)) {}

  // These add to the design. They throw ContentError, which names the file and the line.
  void RunFile(const std::filesystem::path& file);
  void RunSource(std::string_view source, const std::filesystem::path& name);

  Design design;
  std::vector<std::filesystem::path> filesRead;

 private:
  // What a statement inherits from those around it.
  struct Context {
    Mat4 frame{1};
    int parent = -1;  // of new nodes
    bool mirrored = false;
    Style style;
  };
  using Block = std::span<const Statement>;

  void Run(Block block, Scope& scope, const Context& context);
  void Dispatch(const Statement& statement, Scope& scope, const Context& context);

  // Statements that define and steer; false for any other.
  bool RunControl(const Statement& statement, Scope& scope, const Context& context);
  void Use(const std::string& name);
  void DefineMaterial(const Statement& statement, const Scope& scope);
  void Loop(const Statement& statement, const Scope& scope, const Context& context);

  // Statements that have a place: shapes, groups, nodes, bones, lamps and parts.
  void RunCopies(const Statement& statement, const Scope& scope, const Context& context);
  void RunPlaced(const Statement& statement, const Scope& scope, Context context);
  void Build(const Statement& statement, Arguments& arguments, Scope& inner, Context& context);
  void BindParameters(const Statement& part, Arguments& arguments, Scope& inner) const;
  void ReadStyle(Arguments& arguments, Context& context) const;
  void AddNode(const std::string& name, bool isBone, Context& context);
  void AddLamp(Arguments& arguments, bool isSun, const Context& context);

  // Statements of clips; false for any other.
  bool RunPosing(const Statement& statement, const Scope& scope, const Context& context);
  void RunClip(const Statement& statement, Arguments& arguments, const Context& context);
  void PoseNode(const std::string& word, Arguments& arguments, const Context& context);

  // In a mirror image, names that end in "_L" and "_R" change places.
  static std::string Sided(std::string name, const Context& context);
  int NodeNamed(const std::string& name, const Context& context) const;

  std::filesystem::path library_, folder_;
  std::list<std::vector<Statement>> sources_;
  std::map<std::string, const Statement*> parts_;
  std::mt19937 random_;
  Scope globals_{random_};
  std::optional<Pose> pose_;  // while a clip is being described
  Clip::Ease clipEase_ = Clip::Ease::Smooth;
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace zarvo::models
