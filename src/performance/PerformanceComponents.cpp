/*
 * Registers the component types of the play field and fixes which of them run early and late in a
 * frame. A type whose place matters is named twice, once to add it and once in an order list.
 * Input and judging stand in the first list, and the chain parts and notes in the last.
 */
#include "performance/PerformanceComponents.h"

#include "performance/chains/ChainParts.h"
#include "performance/clock/InterpolatedTransform.h"
#include "performance/control/GameManager.h"
#include "performance/input/GameInput.h"
#include "performance/input/KeyInput.h"
#include "performance/input/LaneKeys.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/lanes/BoardGameManager.h"
#include "performance/lanes/DynamicLinesManager.h"
#include "performance/notes/BeatManager.h"
#include "performance/notes/BeatSpawer.h"
#include "performance/notes/NoteParts.h"
#include "performance/score/ScoreFigure.h"
#include "performance/score/ScoreManager.h"
#include "performance/screens/ResumeCountdown.h"
#include "performance/screens/ViewConcertCancelled.h"
#include "performance/screens/ViewInGame.h"
#include "performance/screens/ViewPauseMenu.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

// Types in neither order list, such as BeatManager or ViewInGame, are given no place of their own
// here. In the last list LongNote stands before Corner, which copies the angles of the bar, and
// both stand before Note. Keep that sequence when adding a type.
void AddPerformanceComponents(ComponentTypes& types) {
  types.Add<GameManager, ScoreManager, ScoreFigure, PerfectText>();
  types.Add<InterpolationController, InterpolatedTransform, InterpolatedTransformUpdater>();
  types.Add<BeatManager, BeatSpawer, BeatFactory, Note, SwipeNote, DragNote, Notes2DSprites>();
  types.Add<LongNote, Corner, TailEnd>();
  types.Add<BoardGameManager, DynamicLinesManager, Lane>();
  types.Add<ActivatorsManager, Activator, ActivatorCollider, NoteCollider>();
  types.Add<TouchInput, GameInput, KeyInput, LaneKeys>();
  types.Add<ViewInGame, ViewPauseMenu, ResumeCountdown, ViewConcertCancelled>();

  // The judges see the notes where this frame draws them, and the screens see what was judged.
  types.RunFirst<InterpolationController, InterpolatedTransform, TouchInput, KeyInput, GameManager,
                 Activator>();
  // A bar must find its next point dead before that goes back to its pool.
  types.RunLast<LongNote, Corner, TailEnd, Note, InterpolatedTransformUpdater>();
}

}  // namespace zarvo
