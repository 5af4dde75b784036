/*
 * Keeps the throw for null handles out of the template.
 */
#include "platform/scene/Handle.h"

#include <stdexcept>

namespace zarvo {

void ThrowNullHandle() { throw std::logic_error("a null or destroyed object was used"); }

}  // namespace zarvo
