/*
 * Reads the common motions and then a member's own, and runs their statements to fill his ready
 * stance and his gestures. Reader passes each block through Run and Dispatch; inside a gesture,
 * Describe feeds the open draft, and Finish files the result under its uses. Parts, globals and
 * the ready stance last from one file to the next, so the order of reading and of statements
 * counts.
 */
#include "motion/gestures/Repertoire.h"

#include <list>

#include "models/language/Arguments.h"
#include "motion/gestures/Draft.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::motion {
namespace {

using models::Arguments;
using models::Mistake;
using models::Scope;
using models::Statement;

template <class E>
std::optional<E> FromWord(std::string_view word) {
  // "loud" becomes "Loud". The 0 is for an empty word, where substr(1) would throw.
  return EnumFromName<E>(ToUpper(word.substr(0, 1)) + std::string(word.substr(word.empty() ? 0 : 1)));
}

// "hand_R" is one side and "hand" both.
std::vector<Side> SidesOf(std::string_view& word) {
  if (!word.ends_with("_R") && !word.ends_with("_L")) return {Side::Right, Side::Left};
  const Side side = word.back() == 'R' ? Side::Right : Side::Left;
  word.remove_suffix(2);
  return {side};
}

std::vector<Slot> SlotsOf(std::string_view word) {
  // Comes first, because it takes the side off the word: "hand_R" is looked up as "hand".
  const std::vector<Side> sides = SidesOf(word);
  const std::optional<Control> control = FromWord<Control>(word);
  // Controls before Plant have no sides, so a suffix on them is refused.
  if (!control || *control == Control::Count || (*control < Control::Plant && sides.size() == 1))
    throw Mistake(fmt::format("there is no control or part \"{}\"", word));
  if (*control < Control::Plant) return {*control};
  std::vector<Slot> slots;
  for (const Side side : sides) slots.emplace_back(*control, side);
  return slots;
}

class Reader {
 public:
  explicit Reader(Repertoire& repertoire) : repertoire_(repertoire) {
    const Figure& figure = repertoire.figure;
    for (const models::Node& node : figure.rig) {
      if (!node.name.ends_with("Mark")) continue;
      const Vec3 point = figure.Mark(node.name);
      globals_.Define(node.name, models::Value::List{point.x, point.y, point.z});
    }
  }

  void Read(const std::filesystem::path& file) {
    Run(sources_.emplace_back(models::Parse(ReadFile(file), file.string())), globals_);
  }

 private:
  void Run(const std::vector<Statement>& block, Scope& scope) {
    for (const Statement& statement : block) {
      try {
        Dispatch(statement, scope);
      } catch (const Mistake& mistake) {
        throw ContentError(statement.where, mistake.what());
      }
    }
  }

  void Dispatch(const Statement& statement, Scope& scope) {
    const std::string& word = statement.word;
    if (word == "let") {
      for (const auto& [name, value] : statement.options) scope.Define(name, scope.Evaluate(value));
      return;
    }
    Arguments arguments(statement, scope);
    Scope inner = scope.Inner();
    if (word == "part") {
      // A part of the same name in a later file takes the place of this one. The return skips
      // RefuseRest, since a part's options are its defaults and nothing has read them yet.
      parts_[arguments.NextName()] = &statement;
      return;
    }
    if (const auto part = parts_.find(word); part != parts_.end()) {
      // The caller's options are evaluated in the caller's scope, the defaults among the globals.
      // A default is evaluated even when the option is given.
      for (const auto& [name, otherwise] : part->second->options)
        inner.Define(name, arguments.Option(name).value_or(globals_.Evaluate(otherwise)));
      Run(part->second->block, inner);
    } else if (word == "for") {
      const std::string variable = arguments.NextName();
      for (float i = 0, count = arguments.NextNumber(); i < count; ++i) {
        inner.Define(variable, i);
        Run(statement.block, inner);
      }
    } else if (word == "ready" || word == "gesture") {
      if (draft_) throw Mistake(word + " cannot be in a gesture");
      draft_.emplace(repertoire_.ready);
      Run(statement.block, inner);
      // A ready block needs no key: only the stance it leaves behind is kept, and gestures read
      // later start from it.
      word == "ready" ? void(repertoire_.ready = draft_->Current()) : Finish(arguments);
      draft_.reset();
    } else if (draft_) {
      Describe(statement, arguments, inner);
    } else {
      throw Mistake(word + " belongs in a gesture");
    }
    arguments.RefuseRest();
  }

  void Describe(const Statement& statement, Arguments& arguments, Scope& inner) {
    constexpr float kAlways = 1000;
    const std::string& word = statement.word;
    if (word == "key") {
      // The block runs first so that what it sets is part of this key.
      Run(statement.block, inner);
      // The words must stand in the order of Ease, as the index is cast.
      const auto ease =
          static_cast<Ease>(arguments.Choice("ease", {"flow", "in", "out", "linear"}).value_or(0));
      draft_->AddKey(arguments.NextNumber(), ease, arguments.Number("slide", 0) != 0);
    } else if (word == "layer") {
      Draft layer(repertoire_.ready);
      // Describe writes to draft_, so the layer takes its place while the block runs; the second
      // swap puts the gesture back.
      std::swap(layer, *draft_);
      Run(statement.block, inner);
      std::swap(layer, *draft_);
      draft_->AddLayer(layer);
    } else if (word == "wave") {
      const std::vector<Slot> slots = SlotsOf(arguments.NextName());
      const Vec3 size = arguments.Next().Vector();
      const float rate = arguments.NextNumber();
      for (const Slot slot : slots) {
        draft_->AddWave({slot.index, size, rate, arguments.Number("phase", 0),
                         arguments.Number("from", -kAlways), arguments.Number("to", kAlways)});
      }
    } else if (std::string_view bare = word; word.starts_with("hit")) {
      const Stroke stroke{arguments.NextNumber(), arguments.Next().Vector(),
                          arguments.Number("height", 0.5f)};
      for (const Side side : SidesOf(bare)) draft_->AddStroke(side, stroke);
    } else if (word == "walk") {
      draft_->AddWalk({.start = arguments.NextNumber(),
                       .points = {arguments.Next().Vector()},
                       .step = arguments.Number("step", Walk().step),
                       .stride = arguments.Number("stride", Walk().stride)});
    } else {
      const std::vector<Slot> slots = SlotsOf(word);
      const Vec3 value = arguments.Next().Vector();
      for (const Slot slot : slots) draft_->Set(slot, value);
    }
  }

  void Finish(Arguments& arguments) {
    const std::string name = arguments.NextName();
    Gesture gesture = draft_->Finish(arguments.NextNumber(), arguments.Number("loop", 0) != 0);
    gesture.name = name;
    const std::vector<std::string> uses = arguments.Names("as");
    if (uses.empty()) throw Mistake("a gesture needs its use, as in as=loud");
    for (const std::string& word : uses) {
      const std::optional<Use> use = FromWord<Use>(word);
      if (!use) throw Mistake(fmt::format("\"{}\" is no use of a gesture", word));
      // Each use gets its own copy, and equal uses keep the order they were added in.
      repertoire_.gestures.emplace(*use, gesture);
    }
  }

  Repertoire& repertoire_;
  // A list, because parts_ points into these statements and adding a file must not move them.
  std::list<std::vector<Statement>> sources_;
  std::map<std::string, const Statement*> parts_;
  // Has its default seed, so each reader draws from the same sequence; it is declared before
  // globals_, which is built with it.
  std::mt19937 random_;
  Scope globals_{random_};
  std::optional<Draft> draft_;
};

}  // namespace

Repertoire::Repertoire(const std::filesystem::path& content, Member member)
    : figure(content, member), ready(figure.AtEase()) {
  Reader reader(*this);
  reader.Read(content / "motions/Common.motions");
  reader.Read(content / "motions" / (figure.name + ".motions"));
}

std::vector<const Gesture*> Repertoire::For(Use use) const {
  std::vector<const Gesture*> found;
  // The pointers lead into gestures and are good only as long as the repertoire stays in place.
  for (auto [entry, end] = gestures.equal_range(use); entry != end; ++entry) found.push_back(&entry->second);
  return found;
}

const Gesture& Repertoire::One(Use use) const {
  const std::vector<const Gesture*> found = For(use);
  if (found.empty())
    throw ContentError(figure.name + ".motions", fmt::format("no gesture has as={}", ToLower(EnumName(use))));
  // The common file is read first, so its gesture comes before the member's own.
  return *found.front();
}

}  // namespace zarvo::motion
