#pragma once

namespace zarvo {

class ComponentTypes;

// Lets data files name the components of the menus, the popups and the application's state.
void AddFlowComponents(ComponentTypes& types);

}  // namespace zarvo
