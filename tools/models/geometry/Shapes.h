#pragma once

#include "models/geometry/Face.h"
#include "models/language/Arguments.h"

namespace zarvo::models {

using Shape = Faces (*)(Arguments&);

// The shape that a statement's word names; null for none.
Shape FindShape(std::string_view word);

}  // namespace zarvo::models
