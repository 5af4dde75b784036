/*
 * Deals shots at random without repeats by keeping one flag per shot in used_. Draw picks among
 * the clear flags and Take sets them; once all are set, the next Draw clears them.
 */
#include "stage/cameras/ShotDeck.h"

#include "platform/engine/Random.h"
#include "stage/cameras/ExcludedCamerasManager.h"

namespace zarvo {

DynamicCamera* ShotDeck::Draw() {
  if (std::ranges::count(used_, false) == 0) std::fill(used_.begin(), used_.end(), false);
  // Counts down over unused shots only: with flags true, false, false and a draw of 1, index 1 is
  // passed over and index 2 is taken.
  int skipped = Global<Random>().Index(std::ranges::count(used_, false));
  for (std::size_t i = 0; i < used_.size(); ++i) {
    if (!used_[i] && skipped-- == 0) return Take(i);
  }
  return nullptr;
}

DynamicCamera* ShotDeck::DrawAllowed() {
  // Without this test the loop below would never end. Excluded shots drawn there count as used for
  // this deal.
  if (std::ranges::all_of(shots_, IsExcludedHere)) return Draw();
  DynamicCamera* shot = Draw();
  while (IsExcludedHere(shot)) shot = Draw();
  return shot;
}

DynamicCamera* ShotDeck::Take(std::size_t index) {
  if (index >= shots_.size()) return nullptr;
  used_[index] = true;
  return shots_[index];
}

void ShotDeck::Reset() {
  for (DynamicCamera* shot : shots_) shot->Hide();
  std::fill(used_.begin(), used_.end(), false);
}

void Read(const DataNode& node, ShotDeck& deck) {
  Read(node, deck.shots_);
  // Both vectors must keep the same length, as they share their indices.
  deck.used_.assign(deck.shots_.size(), false);
}

void CameraGroupDictionaryEntry::Describe(Fields& fields) {
  fields.Required("key", key);
  fields.Required("value", value);
}

ShotDeck* FindGroup(std::vector<CameraGroupDictionaryEntry>& groups, Define::CHARACTERS key) {
  const auto found = std::ranges::find(groups, key, &CameraGroupDictionaryEntry::key);
  return found != groups.end() ? &found->value : nullptr;
}

}  // namespace zarvo
