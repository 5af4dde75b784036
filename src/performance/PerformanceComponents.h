#pragma once

namespace zarvo {

class ComponentTypes;

// Makes the components of the play field known to data files, and sets the order in which they run.
void AddPerformanceComponents(ComponentTypes& types);

}  // namespace zarvo
