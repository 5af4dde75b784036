#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/profile/Profiles.h"
#include "platform/device/KeyValueStore.h"

// The copies of the career, and the one rule between them.
//
// The device holds four copies: "profiles" and "profilesLastGood" in the store, and the same two in its
// spare; the cloud holds a fifth. Each save raises the career's local save count one above every count
// that this run has seen, so:
// - At launch the whole copy with the highest count is the career, ties going to the store's
//   "profiles"; damaged copies are kept aside.
// - A save replaces every copy that this run read at launch. One that it never saw (its file was out
//   of reach then, or was changed behind the game's back) it replaces only when that copy's count is no
//   higher than the highest that it has read, and keeps it aside first; a run that read none replaces
//   none. A copy that may not be replaced stays, the other file takes it too, and the run's own is kept
//   aside in both. A damaged copy is kept aside first.
// - While a file is out of reach at launch, the career is not known to be lost, so the cloud copy is
//   not taken unasked.
// - A copy of a newer build's layout is neither taken nor replaced: the player is asked to update.
// - The career that a run plays is never replaced during the run.
namespace zarvo::CareerCopies {

struct Career {
  // The newest whole copy.
  std::optional<Profiles> profile;
  // There was a copy to read, and none of them is whole.
  bool lost = false;
  // A copy is of a newer build's layout, so no career is taken.
  bool newerFormat = false;
};

// Reads the device's copies, keeps the damaged ones of the store aside, and puts the newest in place
// of the store's two at once.
Career ReadNewest();
// A career that this run takes from elsewhere (the cloud) counts as seen.
void Saw(const Profiles& profile);
// Raises the profile's local save count and puts it in both records. Gives the envelope.
std::string Write(Profiles& profile);
void Delete();

}  // namespace zarvo::CareerCopies
