/*
 * Adds the component classes behind the boot, menu, archive, tour, rehearsal, tutorial and popup
 * screens to a ComponentTypes registry, all in one function. The classes are passed as template
 * arguments, so the includes above exist to bring their definitions in. The includes and the
 * registered names do not pair off one to one: PopupOK, LoadingCircle and BG_Control, for example,
 * have no header of their own name here and come in through one of the others.
 */
#include "flow/FlowComponents.h"

#include "flow/archive/ArchiveFactUI.h"
#include "flow/archive/ArchiveInfoUI.h"
#include "flow/archive/ArchiveUI.h"
#include "flow/archive/ViewArchive.h"
#include "flow/archive/ViewArchiveEnlarged.h"
#include "flow/archive/ViewVideo.h"
#include "flow/boot/ViewAgeGate.h"
#include "flow/boot/ViewInit.h"
#include "flow/boot/ViewParental_Info.h"
#include "flow/display/DebugGraphic.h"
#include "flow/display/Marker.h"
#include "flow/display/ScreenFitting.h"
#include "flow/loading/LoadAssetBundles.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/ViewLoading.h"
#include "flow/menu/ViewCheat.h"
#include "flow/menu/ViewMainMenu.h"
#include "flow/popups/MessagePopups.h"
#include "flow/popups/MultiUnderlay.h"
#include "flow/popups/PopupCannotBack.h"
#include "flow/popups/PopupWebView.h"
#include "flow/popups/StorePopups.h"
#include "flow/rehearsal/RehearsalCover.h"
#include "flow/rehearsal/ViewRehearsal.h"
#include "flow/rehearsal/ViewRehearsalResult.h"
#include "flow/settings/ViewCredit.h"
#include "flow/settings/ViewSetting.h"
#include "flow/state/DisableTouch.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tour/PaginationDot.h"
#include "flow/tour/SelectSong_SongInfo.h"
#include "flow/tour/VenueCover.h"
#include "flow/tour/ViewSelectSong.h"
#include "flow/tour/ViewVenue.h"
#include "flow/tutorial/HandTutorial.h"
#include "flow/tutorial/PopupTutorial.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

// Add takes a varying number of types, from three to six in these calls, so the split into lines
// is grouping only. A new component of these screens needs two edits: its header among the
// includes and its name in one of the lists. Plain helpers such as LegalPages and MustUpdate are
// not components and have no entry.
void AddFlowComponents(ComponentTypes& types) {
  types.Add<DisableTouch, Game, GameEventMgr>();
  types.Add<ViewAgeGate, ViewInit, ViewParental_Info>();
  types.Add<LoadAssetBundles, LoadingCircle, LoadingManager, ViewLoading>();
  types.Add<UpdateYearTitle, ViewCheat, ViewMainMenu>();
  types.Add<BG_Control, CameraResolution, CanvasResolution, DebugGraphic, Marker, MultiUnderlay>();
  types.Add<PopupCannotBack, PopupGeneration, PopupOK, PopupWebView, PopupYesNo>();
  types.Add<PopupFeedback, PopupRating, PopupUpdate>();
  types.Add<HandTutorialLeft, HandTutorialRight, PopupTutorial, PopupTutorialNoteColor, TutorialManager>();
  types.Add<PaginationDot, SelectSong_SongInfo, VenueCover, ViewSelectSong, ViewVenue>();
  types.Add<ArchiveFactUI, ArchiveInfoUI, ArchiveUI, ViewArchive, ViewArchiveEnlarged, ViewVideo>();
  types.Add<RehearsalCover, ViewCredit, ViewRehearsal, ViewRehearsalResult, ViewSetting>();
}

}  // namespace zarvo
