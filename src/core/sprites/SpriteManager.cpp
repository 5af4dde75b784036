/*
 * Fills and empties the manager's catalogues and names the archive's entries after the game's
 * catalogue. Each catalogue is a copy of the loaded file, so SetID changes only the manager's
 * copy. The names are lost when an archive catalogue is loaded again, so InitID has to follow
 * LoadArchiveSprite each time.
 */
#include "core/sprites/SpriteManager.h"

#include "core/catalogue/Database.h"

namespace zarvo {
namespace {

constexpr std::string_view ARCHIVE_TRAILER_SPRITES_URL = "Data/ArchiveTrailerSprites";
constexpr std::string_view ARCHIVE_THUMBNAIL_SPRITES_URL = "Data/ArchiveThumbnailSprites";
constexpr std::string_view ARCHIVE_MEMORY_SPRITES_URL = "Data/ArchiveMemorySprites";
constexpr std::string_view REWARD_SPRITES_URL = "Data/RewardSprites";
constexpr std::string_view LANGUAGE_SPRITES_URL = "Data/LanguageSprites";

// A file that cannot be loaded yields an empty catalogue, in which every lookup gives null.
ItemSprites Load(std::string_view path) {
  const Asset<ItemSprites> loaded = Resources::TryLoad<ItemSprites>(path);
  return loaded ? *loaded : ItemSprites();
}

}  // namespace

void SpriteManager::LoadStudioSprite() {
  LoadArchiveSprite();
  LoadLanguageSprite();
}

void SpriteManager::UnloadStudioSprite() {
  archiveTrailerSprites = archiveThumbnailSprites = archiveMemorySprites = {};
  UnloadLanguageSprite();
}

void SpriteManager::LoadArchiveSprite() {
  archiveTrailerSprites = Load(ARCHIVE_TRAILER_SPRITES_URL);
  archiveThumbnailSprites = Load(ARCHIVE_THUMBNAIL_SPRITES_URL);
  archiveMemorySprites = Load(ARCHIVE_MEMORY_SPRITES_URL);
}

void SpriteManager::LoadLanguageSprite() { languageSprites = Load(LANGUAGE_SPRITES_URL); }

void SpriteManager::LoadRewardSprite() { rewardSprites = Load(REWARD_SPRITES_URL); }

void SpriteManager::InitID() {
  SetIDArchiveTrailer();
  SetIDArchiveThumnailMemory();
}

void SpriteManager::SetIDArchiveTrailer() {
  std::size_t entry = 0;
  for (const Archive& page : Database::GetListArchive()) {
    // Pages without an id use up no entry: ids A, none, B name entries 0 and 1.
    if (!page.SPR_ID.empty()) archiveTrailerSprites.SetID(entry++, page.SPR_ID);
  }
}

void SpriteManager::SetIDArchiveThumnailMemory() {
  const std::vector<ArchiveFact>& facts = Database::GetListArchiveFact();
  for (std::size_t i = 0; i < facts.size(); ++i) {
    // The fact's index names an entry in both catalogues, so each needs at least as many entries
    // as there are facts; SetID throws otherwise.
    archiveThumbnailSprites.SetID(i, facts[i].SPR_ID_SMALL);
    archiveMemorySprites.SetID(i, facts[i].SPR_ID_LARGE);
  }
}

}  // namespace zarvo
