#pragma once

namespace zarvo {

class ComponentTypes;

// Makes the components of the services known to data files.
void AddServiceComponents(ComponentTypes& types);

}  // namespace zarvo
