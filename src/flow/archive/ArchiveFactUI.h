#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class Button;
class Image;
class Text;
struct ArchiveFact;
struct Sprite;

// A fact's tile on a page of the archive. Until the fact is earned it shows what that takes.
class ArchiveFactUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateInfo(const ArchiveFact& fact);
  void UpdateStatus(const ArchiveFact& fact);
  void UpdateRequired(const ArchiveFact& fact);
  // Opens the fact, if it is earned.
  static void OnClick(std::string_view factID);

  Handle<Button> btnArchiveFact;

 private:
  Handle<Image> imgFact;
  Handle<SceneObject> objectUnlockOverlay;
  Handle<SceneObject> objectLockOverlay;
  Handle<Text> textTitle;
  Handle<Text> textDifficultyRequired;
  Handle<Image> discRequired;
  std::vector<Asset<Sprite>> listSpriteDisc;  // silver, gold, platinum
  Handle<SceneObject> objtNote;
};

}  // namespace zarvo
