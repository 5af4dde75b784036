#pragma once

#include <vector>

#include "core/define/Band.h"
#include "platform/data/Fields.h"

namespace zarvo {

// An entry of a list in a data file that gives each note colour its materials.
template <class Material>
struct MyDictionaryEntry {
  void Describe(Fields& fields) {
    fields.Required("key", key);
    fields("value", value);
  }

  Define::COLORS key = Define::COLORS::GRAY;
  std::vector<Material> value;
};

// The same for sprites.
template <class Picture>
struct MyDictionaryEntry2D : MyDictionaryEntry<Picture> {
  void Describe(Fields& fields) {
    MyDictionaryEntry<Picture>::Describe(fields);
    fields("currentValue", currentValue);
  }

  int currentValue = 0;
};

}  // namespace zarvo
