#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataFile.h"

namespace zarvo {

struct Sprite;

struct ItemSprite {
  void Describe(Fields& fields);

  std::string ID;
  // Loaded with the catalogue, or else from `spritePath` when it is asked for.
  Asset<Sprite> sprite;
  std::string spritePath;
};

// Pictures by id; a file under "Data/".
struct ItemSprites : DataAsset<ItemSprites> {
  void Describe(Fields& fields) { fields("listItemSprite", listItemSprite); }

  // Of the first entry with that id; null when there is none or its picture cannot be loaded.
  Asset<Sprite> GetSprite(std::string_view id) const;
  // Throws std::out_of_range.
  void SetID(std::size_t index, std::string_view id) { listItemSprite.at(index).ID = id; }

  std::vector<ItemSprite> listItemSprite;
};

}  // namespace zarvo
