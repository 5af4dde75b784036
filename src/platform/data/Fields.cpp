/*
 * Matches the keys a record asks for with its table's entries and marks those found, so that
 * leftovers can be refused once Describe has run.
 */
#include "platform/data/Fields.h"

#include <fmt/core.h>

namespace zarvo {

std::optional<DataNode> Fields::Take(std::string_view key, bool required) {
  for (std::size_t i = 0; i < taken_.size(); ++i) {
    if (const DataNode entry = (*table_)[i]; entry.Key() == key) {
      taken_[i] = true;
      return entry;
    }
  }
  if (required) table_->Fail(fmt::format("the field \"{}\" is missing", key));
  return std::nullopt;
}

// Fail throws, so the first unmarked entry ends the loop.
void Fields::RefuseUntaken() const {
  for (std::size_t i = 0; i < taken_.size(); ++i) {
    if (!taken_[i]) (*table_)[i].Fail("there is no such field");
  }
}

}  // namespace zarvo
