#pragma once

#include "platform/ui/graphics/Text.h"

namespace zarvo {

// A venue's mark on the disc bar of the map, with the number of discs that the venue needs.
class Marker final : public Component {
 public:
  Handle<Text> numberDisc;

  void Describe(Fields& fields) override { fields.Required("numberDisc", numberDisc); }
};

}  // namespace zarvo
