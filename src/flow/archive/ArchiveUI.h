#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class ArchiveInfoUI;
class Button;
class Image;
class Text;
struct Archive;

// A page of the archive: one year, with its tour's video and up to two songs.
class ArchiveUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  // `bindButtons` is for the first filling only.
  void UpdateInfo(const Archive& archive, bool bindButtons);
  void UpdateStatus(const Archive& archive);
  void SetUnlockVideo() { ShowVideoLock(false); }
  void SetLockVideo() { ShowVideoLock(true); }
  void OnClickVideo(const Archive& archive) const;

  int archiveIndex = -1;

 private:
  void ShowVideoLock(bool isLocked);
  // Calls `visit` with each song's section and its record, which is null when there is none.
  void ForEachSection(const Archive& archive, const auto& visit);

  Handle<Text> textMemoryTitle;
  Handle<Text> textMemoryYear;
  Handle<SceneObject> objVideo;
  Handle<Image> imgVideo;
  Handle<SceneObject> objectVideoIcon;
  Handle<SceneObject> objectLockIcon;
  Handle<Button> btnVideo;
  Handle<SceneObject> objTextVideoLock;
  Handle<SceneObject> objTextVideoUnlock;
  Handle<ArchiveInfoUI> archiveInfoUI01;
  Handle<ArchiveInfoUI> archiveInfoUI02;
  bool isUnlockedVideo = false;
};

}  // namespace zarvo
