#include "app/GameProfileHost.h"

#include "flow/state/Game.h"

namespace zarvo {

bool GameProfileHost::CheckCOPPA(int age) const { return Game::CheckCOPPA(age); }

}  // namespace zarvo
