#pragma once

namespace zarvo {

class ComponentTypes;

// Makes the components of the stage known to data files, and sets their order.
void AddStageComponents(ComponentTypes& types);

}  // namespace zarvo
