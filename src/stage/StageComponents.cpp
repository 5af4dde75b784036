/*
 * Registers the stage's component classes with the ComponentTypes it is given, in groups that
 * roughly follow the folders of the stage, and then asks for one of them to run last. It creates
 * no components and keeps no state. The headers above are here to supply the classes named in the
 * lists.
 */
#include "stage/StageComponents.h"

#include "platform/scene/ComponentTypes.h"
#include "stage/band/CharactersController.h"
#include "stage/band/Members.h"
#include "stage/cameras/CameraFollowCharacter.h"
#include "stage/cameras/CameraShake.h"
#include "stage/cameras/CustomCameras.h"
#include "stage/cameras/ExcludedCamerasManager.h"
#include "stage/cameras/IntroCameras.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/effects/Audience.h"
#include "stage/effects/BaseCamera.h"
#include "stage/effects/LightStageController.h"
#include "stage/effects/ParticleStageController.h"
#include "stage/effects/PostFXController.h"
#include "stage/effects/PostProcessController.h"
#include "stage/effects/UpdateVenueProfile.h"
#include "stage/effects/VFXStageSparks.h"
#include "stage/moves/SpecialMoveAssets.h"
#include "stage/moves/SpecialMoveCameras.h"
#include "stage/moves/SpecialMoveReceiver.h"
#include "stage/moves/SpecialMoveTimeline.h"
#include "stage/studio/StudioCameras.h"
#include "stage/studio/StudioManager.h"
#include "stage/timelines/AnimationTimelineManager.h"
#include "stage/timelines/HandIdleAnimationTimeline.h"
#include "stage/timelines/SongTimeline.h"

namespace zarvo {

void AddStageComponents(ComponentTypes& types) {
  // A new stage component needs its header included above and its name in one of these lists. Some
  // headers supply several classes, so the includes and the names do not match one to one.
  types.Add<CharactersController, Tavo, Kelm, Doral, Ulvo>();
  // AnimationTimelineManager is named twice in this function: here it is registered with the other
  // timelines, and RunLast below settles when it runs within the frame.
  types.Add<AnimationTimelineManager, SongTimeline, BodyAnimationTimeline, LipAnimationTimeline,
            HandIdleAnimationTimeline>();
  types.Add<SpecialMoveAssets, SpecialMoveTimeline, SpecialMoveReceiver, SpecialMoveCameras>();
  types.Add<DynamicCamera, IntroCameras, NormalCameras, CameraFollowCharacter, CameraShake>();
  types.Add<CustomCameras, CustomCamerasManager, ExcludedCameras, ExcludedCamerasManager>();
  types.Add<StudioManager, StudioCameras>();
  types.Add<BaseCamera, PostProcessController, PostFXController, UpdateVenueProfile>();
  types.Add<LightStageController, ParticleStageController, VFXStageSparks>();
  types.Add<CrowdManager, SpawnAudience, StadiumAudience>();

  // The band is posed once the members have taken in the frame's misses and a move has been staged.
  types.RunLast<AnimationTimelineManager>();
}

}  // namespace zarvo
