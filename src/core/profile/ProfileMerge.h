#pragma once

#include "core/profile/Profiles.h"

// The copies between a profile and the catalogue. Records are matched by id, and an entry whose id the
// catalogue no longer has stays as it is.
namespace zarvo {

// Gives the profile an entry, as the catalogue has it, for each record that has none.
void AddMissingEntries(Catalogue& catalogue, Profiles& profile);
// Makes the catalogue's DEFAULT outfits and moves the profile's worn and chosen ones.
void ChooseDefaults(Catalogue& catalogue, Profiles& profile);

// All but the achievements, which CopyAchievement takes one by one.
void CopyIntoCatalogue(Profiles& profile, Catalogue& catalogue);
void CopyAchievement(const ProfileAchievement& entry, std::vector<AchievementItemInfo>& achievements);

// Adds no entries but achievements.
void CopyIntoProfile(Catalogue& catalogue, Profiles& profile);

}  // namespace zarvo
