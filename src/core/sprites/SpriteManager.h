#pragma once

#include "core/runtime/Singleton.h"
#include "core/sprites/ItemSprites.h"

namespace zarvo {

// The sprite catalogues of the menus. All but the rewards' are let go during a performance. A catalogue
// that is not loaded gives no pictures.
class SpriteManager final : public Singleton<SpriteManager> {
 public:
  // The archive's three and the languages'.
  void LoadStudioSprite();
  void UnloadStudioSprite();

  void LoadArchiveSprite();
  void LoadLanguageSprite();
  void LoadRewardSprite();
  void UnloadLanguageSprite() { languageSprites = {}; }
  void UnloadRewardSprite() { rewardSprites = {}; }

  Asset<Sprite> GetArchiveTrailerSprite(std::string_view id) const {
    return archiveTrailerSprites.GetSprite(id);
  }
  Asset<Sprite> GetArchiveThumbnailSprite(std::string_view id) const {
    return archiveThumbnailSprites.GetSprite(id);
  }
  Asset<Sprite> GetArchiveMemorySprite(std::string_view id) const {
    return archiveMemorySprites.GetSprite(id);
  }
  Asset<Sprite> GetRewardSprite(std::string_view id) const { return rewardSprites.GetSprite(id); }
  Asset<Sprite> GetLanguageSprite(std::string_view id) const { return languageSprites.GetSprite(id); }

  // Name the archive's entries, in order, after the pages and facts of the game's catalogue.
  void InitID();
  void SetIDArchiveTrailer();
  void SetIDArchiveThumnailMemory();

 private:
  ItemSprites archiveTrailerSprites;
  ItemSprites archiveThumbnailSprites;
  ItemSprites archiveMemorySprites;
  ItemSprites rewardSprites;
  ItemSprites languageSprites;
};

}  // namespace zarvo
