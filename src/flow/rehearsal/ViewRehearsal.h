#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class RehearsalCover;
struct SongDifficulty;

// The list of songs to practise: every song on easy, whether or not its venue is unlocked.
class ViewRehearsal final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  static void OnClickSongDifficulty(const SongDifficulty& record);

 private:
  Handle<RehearsalCover> coverTemplate_;
  Handle<SceneObject> rehearsalContainer;
  std::vector<Handle<RehearsalCover>> easyList;
};

}  // namespace zarvo
