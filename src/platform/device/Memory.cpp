/*
 * Gives freed heap memory back to the system under glibc, and does nothing elsewhere.
 */
#include "platform/device/Memory.h"

#include <malloc.h>

namespace zarvo {

void CollectMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace zarvo
