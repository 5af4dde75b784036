#include "platform/base/OrderedJson.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace zarvo {
namespace {

using Json = nlohmann::ordered_json;

// The members of a table that is being read, with their keys found through an ordered index once there
// are more than a few. A tree, not a hash: a hostile text can crowd keys into one bucket of a hash whose
// seed is known, but it cannot make a tree deeper than the log of its size.
class Members {
 public:
  void Clear() {
    list.clear();
    index_.clear();
  }

  // The position of `key`, which is added at the end unless it is there already.
  std::size_t Add(Json::string_t& key) {
    if (index_.empty() && list.size() < kSearched) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].first == key) return i;
      }
    } else {
      if (index_.empty()) {
        for (std::size_t i = 0; i < list.size(); ++i) index_.emplace(list[i].first, i);
      }
      const auto [found, isNew] = index_.try_emplace(key, list.size());
      if (!isNew) return found->second;
    }
    list.emplace_back(std::move(key), nullptr);
    return list.size() - 1;
  }

  std::vector<std::pair<Json::string_t, Json>> list;

 private:
  // Up to this many members a table is searched from its start, which is quicker than an index.
  static constexpr std::size_t kSearched = 16;

  // The position of each key; the keys are copied, since they move as the list grows.
  std::map<std::string, std::size_t, std::less<>> index_;
};

// A table or list that is being read. Its values are gathered here and become one value of the tree when
// it closes, so no value is copied as its table grows, and a table is made with room for all its members.
struct Open {
  bool isTable = false;
  Members members;
  std::size_t valueAt = 0;  // of the member whose value comes next
  std::vector<Json> entries;
};

// Builds the tree from the parser's events. The frames of closed values are kept for their storage.
class TreeBuilder {
 public:
  TreeBuilder(int deepest, const std::function<void()>& tooDeep) : deepest_(deepest), tooDeep_(tooDeep) {}

  Json root;

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
  bool string(Json::string_t& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

  bool start_object(std::size_t) { return Start(true); }
  bool start_array(std::size_t) { return Start(false); }

  bool key(Json::string_t& key) {
    CheckDepth();
    Open& table = open_[depth_ - 1];
    table.valueAt = table.members.Add(key);
    return true;
  }

  bool end_object() {
    Open& table = open_[--depth_];
    Json value = Json::object();
    auto& members = static_cast<Json::object_t::Container&>(value.get_ref<Json::object_t&>());
    members.reserve(table.members.list.size());
    for (auto& [key, member] : table.members.list) members.emplace_back(std::move(key), std::move(member));
    table.members.Clear();
    return Put(std::move(value), /*checked=*/true);
  }

  bool end_array() {
    Open& list = open_[--depth_];
    Json value = Json::array();
    value.get_ref<Json::array_t&>() = std::move(list.entries);
    list.entries.clear();
    return Put(std::move(value), /*checked=*/true);
  }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

 private:
  // As nlohmann's parser counts: a value stands as deep as the tables and lists that hold it.
  void CheckDepth() const {
    if (static_cast<int>(depth_) > deepest_) tooDeep_();
  }

  bool Put(Json&& value, bool checked = false) {
    if (!checked) CheckDepth();
    if (depth_ == 0) {
      root = std::move(value);
    } else if (Open& parent = open_[depth_ - 1]; parent.isTable) {
      parent.members.list[parent.valueAt].second = std::move(value);
    } else {
      parent.entries.push_back(std::move(value));
    }
    return true;
  }

  bool Start(bool isTable) {
    CheckDepth();
    if (depth_ == open_.size()) open_.emplace_back();
    open_[depth_++].isTable = isTable;
    return true;
  }

  int deepest_;
  const std::function<void()>& tooDeep_;
  std::vector<Open> open_;
  std::size_t depth_ = 0;
};

}  // namespace

Json ParseOrderedJson(std::string_view text, int deepest, const std::function<void()>& tooDeep,
                      bool ignoreComments) {
  TreeBuilder builder(deepest, tooDeep);
  Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, ignoreComments);
  return std::move(builder.root);
}

}  // namespace zarvo
