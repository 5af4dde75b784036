#include "platform/base/OrderedJson.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace zarvo {
namespace {

using Json = nlohmann::ordered_json;

// Builds the tree from the parser's events. The open tables and lists are held by address, which stays
// good: a value gets no sibling while it is open. A table finds its keys by a hash once it has more
// than a few.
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

  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(Json::string_t& key) {
    CheckDepth();
    OpenValue& table = open_.back();
    auto& members = table.node->get_ref<Json::object_t&>();
    std::size_t at = Find(table, key);
    if (at == members.size()) {
      static_cast<Json::object_t::Container&>(members).emplace_back(key, nullptr);
      if (table.index) table.index->emplace(key, at);
    }
    pending_ = &members.begin()[static_cast<std::ptrdiff_t>(at)].second;
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

 private:
  struct OpenValue {
    Json* node;
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
  };

  // Up to this many members a table is searched from its start, which is quicker than hashing.
  static constexpr std::size_t kSearchedMembers = 16;

  std::size_t Find(OpenValue& table, const std::string& key) {
    auto& members = table.node->get_ref<Json::object_t&>();
    if (!table.index && members.size() < kSearchedMembers) {
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (members.begin()[static_cast<std::ptrdiff_t>(i)].first == key) return i;
      }
      return members.size();
    }
    if (!table.index) {
      table.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
      for (std::size_t i = 0; i < members.size(); ++i)
        table.index->emplace(members.begin()[static_cast<std::ptrdiff_t>(i)].first, i);
    }
    const auto found = table.index->find(key);
    return found != table.index->end() ? found->second : members.size();
  }

  // As nlohmann's parser counts: a value stands as deep as the tables and lists that hold it.
  void CheckDepth() const {
    if (static_cast<int>(open_.size()) > deepest_) tooDeep_();
  }

  Json* Place(Json&& value) {
    CheckDepth();
    if (open_.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& parent = *open_.back().node;
    if (parent.is_array()) {
      auto& entries = parent.get_ref<Json::array_t&>();
      entries.push_back(std::move(value));
      return &entries.back();
    }
    *pending_ = std::move(value);
    return pending_;
  }

  bool Put(Json&& value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json&& empty) {
    open_.push_back({Place(std::move(empty)), nullptr});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  int deepest_;
  const std::function<void()>& tooDeep_;
  std::vector<OpenValue> open_;
  Json* pending_ = nullptr;
};

}  // namespace

Json ParseOrderedJson(std::string_view text, int deepest, const std::function<void()>& tooDeep,
                      bool ignoreComments) {
  TreeBuilder builder(deepest, tooDeep);
  Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, ignoreComments);
  return std::move(builder.root);
}

}  // namespace zarvo
