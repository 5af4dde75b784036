/*
 * Fills one cover of the rehearsal list from its two public keys: the difficulty's ID finds the
 * length and the picture, the text key finds the title. The keys have to be set before UpdateInfo
 * is called.
 */
#include "flow/rehearsal/RehearsalCover.h"

#include "core/catalogue/Database.h"
#include "core/text/Localization.h"
#include "flow/display/LabelOrder.h"
#include "flow/state/Game.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace zarvo {

void RehearsalCover::Describe(Fields& fields) {
  fields.Required("button", button);
  fields.Required("title", title);
  fields.Required("imgCover", imgCover);
  fields.Required("duration", duration);
}

void RehearsalCover::UpdateInfo() {
  const SongsInVenues* song = Database::GetSongByDifficultyID(SongDifficultyID);
  // An ID without a song leaves the duration blank.
  duration->SetText(song ? song->length : "");
  imgCover->sprite = Game::Instance().GetSpriteRehearsal(SongDifficultyID);
  title->SetText(Localization::Instance().GetString(SongTitle));
}

void RehearsalCover::UpdateOrder(Text& label) const {
  if (const Canvas* canvas = Object().GetInParents<Canvas>()) SetLabelOrder(label, canvas->order + 1);
}

}  // namespace zarvo
