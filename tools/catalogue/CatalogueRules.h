#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// The rules of docs/content/catalogue.md that the catalogue's JSON breaks, each as "line: what".
std::vector<std::string> CheckCatalogue(std::string_view json);

}  // namespace zarvo
