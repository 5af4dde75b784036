#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataFile.h"
#include "platform/text/FontFace.h"

namespace zarvo {

// A typeface as labels use it: a list of faces, of which the first that has a character draws it.
class Font : public DataAsset<Font> {
 public:
  // The font of a label that names none.
  static constexpr std::string_view kDefault = "Fonts & Materials/Default";

  // The first face when none has the character.
  const FontFace& FaceFor(char32_t character) const;
  // The characters of a UTF-8 text that would be drawn as empty boxes.
  std::u32string MissingFrom(std::string_view text) const;

  friend void Read(const DataNode& node, Font& font);

 private:
  std::vector<FontFace> faces_;
};

}  // namespace zarvo
