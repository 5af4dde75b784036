/*
 * Tables of note looks, read from data files and looked up by colour, with small records that pair
 * a direction with an angle or a colour with a count. Read puts each entry of a list into the slot
 * of its key, and the lookup fetches it from there.
 */
#pragma once

#include <array>

#include "core/define/Performance.h"
#include "core/runtime/MyDictionaryEntry.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace zarvo {

// A list of entries in a data file, looked up by their `key` colour.
template <class Entry>
struct ColorDictionary {
  // Throws for a colour outside the table, and also for one that the data did not list.
  const Entry& operator[](Define::COLORS color) const { return entries.at(Index(color)).value(); }

  // A slot stays empty until an entry with its colour is read, which is how duplicates are
  // noticed.
  std::array<std::optional<Entry>, Index(Define::COLORS::COUNT)> entries;
};

template <class Entry>
void Read(const DataNode& node, ColorDictionary<Entry>& dictionary) {
  // Emptied first, or a second read into the same table would take its own old entries for
  // duplicates.
  dictionary = {};
  for (std::size_t i = 0; i < node.ListSize(); ++i) {
    Entry entry;
    Read(node[i], entry);
    const std::size_t slot = Index(entry.key);
    // The range is tested first, so the slot is looked at only if it exists.
    if (slot >= dictionary.entries.size() || dictionary.entries[slot]) node[i].Fail("not a new note colour");
    dictionary.entries[slot] = std::move(entry);
  }
}

// The looks of one colour, by Define::NOTE_SPRITE_ID, and the colour itself as it is drawn.
template <class Look>
struct GlowingEntry : MyDictionaryEntry<Asset<Look>> {
  Color glowColor;

  void Describe(Fields& fields) {
    MyDictionaryEntry<Asset<Look>>::Describe(fields);
    fields("glowColor", glowColor);
  }
};

using NoteMaterialDictionaryEntry = GlowingEntry<Material>;
using NoteColorsDictionaryEntry = GlowingEntry<Sprite>;
using ConnectingBarDictionaryEntry = MyDictionaryEntry<Asset<Sprite>>;
using ConnerDictionaryEntry = MyDictionaryEntry<Asset<Sprite>>;

struct SwipeRotate {
  Define::INPUT_STATUS swipe = Define::INPUT_STATUS::NONE;
  float angle = 0;

  void Describe(Fields& fields) {
    fields("swipe", swipe);
    fields("angle", angle);
  }
};

struct DragRotate {
  Define::DRAG_DIRECTION drag = Define::DRAG_DIRECTION::NONE;
  float angle = 0;

  void Describe(Fields& fields) {
    fields("drag", drag);
    fields("angle", angle);
  }
};

struct ColorCounterEntry {
  Define::COLORS color = Define::COLORS::GRAY;
  int count = 0;
};

}  // namespace zarvo
