#pragma once

namespace zarvo {

// Hands the memory that the game has freed back to the system. An asset is freed with its last holder.
void CollectMemory();

}  // namespace zarvo
