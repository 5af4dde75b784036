#pragma once

namespace zarvo {

class ComponentTypes;

// Makes the engine's own components known to data files.
void AddEngineComponents(ComponentTypes& types);

}  // namespace zarvo
