/*
 * Expands a scene or template file, with the files and models it includes, into a tree of
 * blueprints. Load makes an Expander for the one call. ExpandFile works in parameters and
 * constants, ExpandObject builds the included object first, and Apply then lays the including
 * object's own name, overrides, children and settings over it. ExpandObject and ExpandFile call
 * each other for nested includes. Extract takes the structural keys out of a table as they are
 * handled, so what is left at the end of Apply becomes settings.
 */
#include "platform/scene/Blueprint.h"

#include <nlohmann/json.hpp>

#include "platform/base/Error.h"
#include "platform/data/Constants.h"
#include "platform/data/DataFile.h"
#include "platform/render/Model.h"

namespace zarvo {
namespace {

constexpr int kDeepestInclude = 16;

// Searches breadth first, so the match nearest the top wins. For "arm/hand" it settles on the
// first "arm" and looks for "hand" at any depth below it, without trying another "arm".
Blueprint* FindBelow(Blueprint& top, std::string_view path) {
  const std::size_t slash = path.find('/');
  std::vector<Blueprint*> queue{&top};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children) {
      if (child->name == path.substr(0, slash)) {
        return slash == path.npos ? child.get() : FindBelow(*child, path.substr(slash + 1));
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

// Takes `key` out of a table, checking its kind. Null when it is not there.
Json Extract(Json& table, const char* key, Json::value_t kind, std::string_view where) {
  if (!table.contains(key)) return nullptr;
  Json value = std::move(table[key]);
  table.erase(key);
  // An explicit null passes as if the key were absent.
  if (!value.is_null() && value.type() != kind) {
    throw ContentError(where, fmt::format("\"{}\" must be of type {}", key, Json(kind).type_name()));
  }
  return value;
}

// Turns one file, and those that it includes, into blueprints.
class Expander {
 public:
  std::shared_ptr<Blueprint> ExpandFile(std::string_view path, const Json& arguments) {
    if (path.ends_with(Model::kExtension)) return ExpandModel(path);
    const DataFile& file = *files_.emplace_back(Resources::Load<DataFile>(path));
    // Counts the files open inside one another, the top one included: 16 are allowed and the 17th
    // throws, which ends a cycle.
    if (++depth_ > kDeepestInclude) throw ContentError(file.Name(), "includes itself");

    // A copy, since Extract takes keys out and the same loaded file may be included again.
    Json root = file.Root();
    if (!root.is_object()) throw ContentError(file.Name(), "expected an object");
    Json parameters = Extract(root, "params", Json::value_t::object, file.Name());
    constants_.PutInto(parameters, Json::object(), file.Name());
    for (const auto& [name, value] : arguments.items()) {
      // Without "params" the table is null and contains nothing, so any argument is refused.
      if (!parameters.contains(name))
        throw ContentError(file.Name(), fmt::format("has no parameter \"{}\"", name));
      parameters[name] = value;
    }
    constants_.PutInto(root, parameters, file.Name());
    // For "props/lamp" this is "lamp". Without a slash the whole path is used, as npos + 1 is 0.
    if (!root.contains("name")) root["name"] = path.substr(path.find_last_of("/\\") + 1);

    std::shared_ptr<Blueprint> blueprint = ExpandObject(std::move(root), file.Name() + ": ");
    // A throw skips this, but the only catch throws again, so the Expander is gone before the
    // count could matter.
    --depth_;
    return blueprint;
  }

 private:
  std::shared_ptr<Blueprint> ExpandModel(std::string_view file) {
    const std::string_view path = file.substr(0, file.size() - Model::kExtension.size());
    const Asset<Model> model = Resources::Load<Model>(path);
    std::shared_ptr<Blueprint> blueprint = ExpandObject(model->AsTemplate(path), fmt::format("{}: ", file));
    blueprint->model = model;
    return blueprint;
  }

  // `prefix` is the file and the path of the parent.
  std::shared_ptr<Blueprint> ExpandObject(Json data, const std::string& prefix) {
    if (!data.is_object()) throw ContentError(prefix, "expected an object");
    const Json include = Extract(data, "include", Json::value_t::string, prefix);
    const Json name = data.value("name", include);
    const std::string where = prefix + (name.is_string() ? name.get<std::string>() : "(unnamed)");

    auto blueprint = std::make_shared<Blueprint>(Blueprint{.where = where});
    blueprint->settings = std::make_shared<Json>(Json::object());
    if (include.is_string()) {
      const Json arguments = Extract(data, "with", Json::value_t::object, where);
      try {
        blueprint = ExpandFile(include.get<std::string>(), arguments);
      } catch (const ContentError& error) {
        throw ContentError(where, error.what());
      }
      // Done before Apply, so that children which the includer adds itself do not carry the mark.
      MarkIncluded(*blueprint, where);
    }
    Apply(std::move(data), *blueprint, where);
    return blueprint;
  }

  void Apply(Json data, Blueprint& blueprint, const std::string& where) {
    if (!data.is_object()) throw ContentError(where, "expected an object");
    if (const Json name = Extract(data, "name", Json::value_t::string, where); name.is_string()) {
      blueprint.name = name.get<std::string>();
    }
    const Json overrides = Extract(data, "override", Json::value_t::object, where);
    // Overrides come before this table's own children, so a path reaches only objects that the
    // blueprint already had.
    for (const auto& [path, changes] : overrides.items()) {
      Blueprint* target = FindBelow(blueprint, path);
      if (!target) throw ContentError(where, fmt::format("there is no object \"{}\" to override", path));
      Apply(changes, *target, where + "/" + path);
    }
    for (Json& child : Extract(data, "children", Json::value_t::array, where)) {
      blueprint.children.push_back(ExpandObject(std::move(child), where + "/"));
    }
    // As a JSON merge patch, tables merge, a null removes its key and an array is replaced whole:
    // {"a": {"y": null}} over {"a": {"x": 1, "y": 2}} leaves {"a": {"x": 1}}.
    blueprint.settings->merge_patch(data);
  }

  static void MarkIncluded(Blueprint& blueprint, const std::string& includer) {
    blueprint.where = includer + " > " + blueprint.where;
    for (const auto& child : blueprint.children) MarkIncluded(*child, includer);
  }

  Constants constants_;
  std::vector<Asset<DataFile>> files_;  // held so that each is parsed once
  int depth_ = 0;
};

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(std::string_view resourcePath) {
  return Expander().ExpandFile(resourcePath, nullptr);
}

}  // namespace zarvo
