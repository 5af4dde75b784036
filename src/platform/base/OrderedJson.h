#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zarvo {

// Parses JSON into a tree whose tables keep the order of the text, as nlohmann's own parser does, but in
// time that grows with the text alone: that parser looks each key up in its table one by one, so a table
// of n members takes n * n steps. A key that comes twice keeps its first place and takes its last value.
// Throws what nlohmann's parser throws, and calls `tooDeep`, which must throw, where values nest more than
// `deepest` tables and lists deep.
nlohmann::ordered_json ParseOrderedJson(std::string_view text, int deepest,
                                        const std::function<void()>& tooDeep, bool ignoreComments = false);

}  // namespace zarvo
