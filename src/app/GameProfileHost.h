#pragma once

#include "core/profile/ProfileHost.h"

namespace zarvo {

// Connects the profile to the rest of the game.
class GameProfileHost final : public ProfileHost {
 public:
  bool CheckCOPPA(int age) const override;
};

}  // namespace zarvo
