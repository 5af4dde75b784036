/*
 * Chooses the face that draws each character and finds the characters that no face has.
 */
#include "platform/text/Font.h"

#include "platform/text/Paragraph.h"
#include "platform/text/Utf8.h"

namespace zarvo {

const FontFace& Font::FaceFor(char32_t character) const {
  for (const FontFace& face : faces_) {
    if (face.Has(character)) return face;
  }
  return faces_.front();
}

std::u32string Font::MissingFrom(std::string_view text) const {
  std::u32string missing;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    // FaceFor falls back to the first face, so its answer must be asked again whether it has the
    // character.
    if (HasInk(character) && !FaceFor(character).Has(character)) missing += character;
  }
  return missing;
}

void Read(const DataNode& node, Font& font) {
  if (node.ListSize() == 0) node.Fail("a font needs a face");
  Read(node, font.faces_);
}

}  // namespace zarvo
