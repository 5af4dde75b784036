#pragma once

namespace zarvo {

class ComponentTypes;

// Lets data files name the components of this floor.
void AddCoreComponents(ComponentTypes& types);

}  // namespace zarvo
