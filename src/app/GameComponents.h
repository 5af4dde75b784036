#pragma once

namespace zarvo {

class ComponentTypes;

// Makes the game's components known to data files, and sets the order in which scripts run.
void AddGameComponents(ComponentTypes& types);

}  // namespace zarvo
