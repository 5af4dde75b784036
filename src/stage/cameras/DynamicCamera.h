#pragma once

#include <span>

#include "platform/rig/DollyPath.h"
#include "platform/scene/Component.h"

namespace zarvo {

class PlayableDirector;
class VirtualCamera;

// One shot: the virtual camera on its object, moved by the timeline on its object. A director shows it
// and steps it on a clock of his own; left alone it plays on frame time.
class DynamicCamera final : public Component {
 public:
  void StartOnTimeline();
  void UpdateTime(float time);
  void MyStop();
  void MyPause();
  void MyResume();
  void MyReset();
  bool IsPlaying() const;
  std::span<const Waypoint> GetWayPoints() const;

  // Activates it and starts it.
  void Show();
  // Stops it and deactivates it.
  void Hide();
  // Steps it to that time, and says whether that lies past its end.
  bool IsOverAt(float time);
  float CurrentTime() const;
  float Duration() const;

  void Describe(Fields& fields) override;

 private:
  Handle<PlayableDirector> playableDirector;
  Handle<VirtualCamera> cvCamera;
  bool canUpdate = false;
};

}  // namespace zarvo
