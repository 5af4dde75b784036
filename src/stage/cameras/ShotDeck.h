#pragma once

#include <vector>

#include "core/define/Band.h"
#include "stage/cameras/DynamicCamera.h"

namespace zarvo {

// A group of shots that is dealt like a deck of cards: none comes again before all have come.
class ShotDeck {
 public:
  // Null when there are no shots.
  DynamicCamera* Draw();
  // Draws until the venue does not exclude the shot. When it excludes them all, any will do.
  DynamicCamera* DrawAllowed();
  // Takes that shot as though it had been drawn; null when there is none.
  DynamicCamera* Take(std::size_t index);
  // Hides every shot and starts the deal afresh.
  void Reset();

  const std::vector<Handle<DynamicCamera>>& Shots() const { return shots_; }

  // A list of shots.
  friend void Read(const DataNode& node, ShotDeck& deck);

 private:
  std::vector<Handle<DynamicCamera>> shots_;
  std::vector<bool> used_;
};

// The shots of one member, or of the whole band.
struct CameraGroupDictionaryEntry {
  Define::CHARACTERS key = Define::CHARACTERS::UNKNOW;
  ShotDeck value;

  void Describe(Fields& fields);
};

// Null when the group is missing.
ShotDeck* FindGroup(std::vector<CameraGroupDictionaryEntry>& groups, Define::CHARACTERS key);

}  // namespace zarvo
