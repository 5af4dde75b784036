#pragma once

// Whether a button of the main menu has something new behind it. Each also gives the mark NEW to the
// first record that it finds to have earned it.
namespace zarvo {

bool HasNewArchiveFact();
bool HasNewPiece();
bool HasAchievementToClaim();

}  // namespace zarvo
