/*
 * Declares the registration of the career components, which AddGameComponents calls.
 */
#pragma once

namespace zarvo {

class ComponentTypes;

void AddCareerComponents(ComponentTypes& types);

}  // namespace zarvo
