#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zarvo {

class Button;
class Image;
class Text;

// A song's sleeve in the rehearsal list.
class RehearsalCover final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateInfo();
  // Puts the label one sort order above the cover.
  void UpdateOrder(Text& label) const;

  Handle<Button> button;
  std::string SongDifficultyID;
  std::string SongTitle;  // a text key

 private:
  Handle<Text> title;
  Handle<Image> imgCover;
  Handle<Text> duration;
};

}  // namespace zarvo
