#include "core/CoreComponents.h"

#include "core/pool/PoolManager.h"
#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizationText.h"
#include "core/text/UI_Languages.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddCoreComponents(ComponentTypes& types) {
  types.Add<FontManager, GameUtils, LocalizationText, Pool, PoolManager, ProfileMgr, SpriteManager,
            UIButtonLang, UI_Languages>();
  // The back key's guard sees a popup before that popup can close itself with the same press.
  types.RunFirst<GameUtils>();
}

}  // namespace zarvo
