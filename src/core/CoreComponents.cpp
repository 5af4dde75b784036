#include "core/CoreComponents.h"

#include "core/pool/PoolManager.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddCoreComponents(ComponentTypes& types) { types.Add<Pool, PoolManager>(); }

}  // namespace zarvo
