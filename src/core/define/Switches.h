#pragma once

// The few values of the vocabulary that change while the game runs. Assign to them to set them.
namespace zarvo::Define {

bool& ENABLE_CHEAT();
bool& ENABLE_AUTOPLAY();
bool& IsShowDebugInfo();
// Pixels; the lanes set it from the size of their rings.
float& NEAR_ACTIVATOR_CENTER();

}  // namespace zarvo::Define
