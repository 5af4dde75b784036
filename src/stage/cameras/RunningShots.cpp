/*
 * Builds one line of text by asking the directors in a fixed order and joining their answers
 * without a separator.
 */
#include "stage/cameras/RunningShots.h"

#include "stage/cameras/CameraFollowCharacter.h"
#include "stage/cameras/CustomCameras.h"
#include "stage/cameras/IntroCameras.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/moves/SpecialMoveCameras.h"

namespace zarvo {
namespace {

// Director needs a static Instance, IsPlaying and GetCurrentCameraName. One that is absent or idle
// adds an empty string, so its label vanishes too.
template <class Director>
std::string ShotOf(const char* label) {
  const Director* director = Director::Instance();
  return director && director->IsPlaying() ? label + director->GetCurrentCameraName() : "";
}

}  // namespace

std::string DescribeRunningShots() {
  return ShotOf<IntroCameras>("IntroCamera/") + ShotOf<NormalCameras>("NormalCameras/") +
         ShotOf<CustomCamerasManager>("CustomCameras/") + ShotOf<SpecialMoveCameras>("SpecialMoveCameras/") +
         ShotOf<CameraFollowCharacter>("FollowingCamera/");
}

}  // namespace zarvo
