/*
 * Calls each module's registration in one fixed sequence. Moving a line changes which scripts run
 * first.
 */
#include "app/GameComponents.h"

#include "career/CareerComponents.h"
#include "core/CoreComponents.h"
#include "flow/FlowComponents.h"
#include "performance/PerformanceComponents.h"
#include "performance/sound/SFXManager.h"
#include "platform/scene/ComponentTypes.h"
#include "services/ServiceComponents.h"
#include "stage/StageComponents.h"

namespace zarvo {

void AddGameComponents(ComponentTypes& types) {
  AddCoreComponents(types);
  AddFlowComponents(types);
  AddCareerComponents(types);
  AddServiceComponents(types);
  // Registered by itself, so that it comes ahead of the performance and stage components.
  types.Add<SFXManager>();
  AddPerformanceComponents(types);
  AddStageComponents(types);
}

}  // namespace zarvo
