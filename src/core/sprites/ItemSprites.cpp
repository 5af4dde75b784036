/*
 * Describes a picture entry's fields and finds a picture by id, falling back to the entry's path.
 */
#include "core/sprites/ItemSprites.h"

#include "core/catalogue/Records.h"
#include "platform/render/Sprite.h"

namespace zarvo {

void ItemSprite::Describe(Fields& fields) {
  fields.Required("ID", ID);
  fields("sprite", sprite);
  fields("spritePath", spritePath);
}

Asset<Sprite> ItemSprites::GetSprite(std::string_view id) const {
  const ItemSprite* entry = FindById(listItemSprite, id);
  if (!entry) return nullptr;
  // A picture loaded by path is not kept in the entry, so each request loads it anew.
  return entry->sprite || entry->spritePath.empty() ? entry->sprite
                                                    : Resources::TryLoad<Sprite>(entry->spritePath);
}

}  // namespace zarvo
