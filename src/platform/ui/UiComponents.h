#pragma once

namespace zarvo {

class ComponentTypes;

// Lets data files name the components of the UI.
void AddUiComponents(ComponentTypes& types);

}  // namespace zarvo
