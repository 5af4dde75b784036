#pragma once

#include "models/output/Surface.h"

namespace zarvo::models {

// Darkens the vertices that lie in corners, and gives each the light of the lamps that reach it.
void BakeLight(const Design& design, std::vector<Surface>& surfaces);

}  // namespace zarvo::models
