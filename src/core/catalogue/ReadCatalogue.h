#pragma once

#include "core/catalogue/Catalogue.h"
#include "core/catalogue/Sheet.h"

namespace zarvo {

// Adds the rows of the ten sheets to the catalogue, and gives a warning for each row that it had to
// skip. Throws FormatError for a missing sheet or a broken achievement.
std::vector<std::string> ReadCatalogue(const std::vector<Sheet>& sheets, Catalogue& catalogue);

}  // namespace zarvo
