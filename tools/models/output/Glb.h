#pragma once

#include "models/Design.h"

namespace zarvo::models {

// The bytes of the binary glTF file of a design, with its light baked. Throws Mistake.
std::string ToGlb(const Design& design);

}  // namespace zarvo::models
