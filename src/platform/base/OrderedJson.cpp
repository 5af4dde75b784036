#include "platform/base/OrderedJson.h"

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace zarvo {
namespace {

using Json = nlohmann::ordered_json;

// The members of a table that is being read, with their keys found by a hash once there are more than a
// few. The positions of the keys are kept, since the keys move as the list grows.
class Members {
 public:
  void Clear() {
    list.clear();
    slots_.clear();
  }

  // The position of `key`, which is added at the end unless it is there already.
  std::size_t Add(Json::string_t& key) {
    if (slots_.empty() && list.size() < kSearched) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].first == key) return i;
      }
    } else {
      if (slots_.empty() || 2 * (list.size() + 1) > slots_.size()) Rehash();
      const std::size_t hash = Hash(key);
      std::size_t slot = hash & (slots_.size() - 1);
      for (; slots_[slot].at != 0; slot = (slot + 1) & (slots_.size() - 1)) {
        if (slots_[slot].tag == Tag(hash) && list[slots_[slot].at - 1].first == key)
          return slots_[slot].at - 1;
      }
      slots_[slot] = {static_cast<std::uint32_t>(list.size() + 1), Tag(hash)};
    }
    list.emplace_back(std::move(key), nullptr);
    return list.size() - 1;
  }

  std::vector<std::pair<Json::string_t, Json>> list;

 private:
  // Up to this many members a table is searched from its start, which is quicker than hashing.
  static constexpr std::size_t kSearched = 16;

  // Where a member is, and bits of its hash that the position in the table does not tell.
  struct Slot {
    std::uint32_t at = 0;  // position + 1, or 0 for none
    std::uint32_t tag = 0;
  };

  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }
  static std::uint32_t Tag(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  void Rehash() {
    slots_.assign(std::bit_ceil(4 * (list.size() + 1)), {});
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::size_t hash = Hash(list[i].first);
      std::size_t slot = hash & (slots_.size() - 1);
      while (slots_[slot].at != 0) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = {static_cast<std::uint32_t>(i + 1), Tag(hash)};
    }
  }

  std::vector<Slot> slots_;  // as many as a power of 2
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
