#pragma once

#include "core/define/Career.h"

namespace zarvo {

struct SongDifficulty;

// What the performance just played has earned, and its entry into the career. The results screen enters it
// step by step as it shows each; whichever way they are reached, the steps run once and in order.
class SongResult {
 public:
  // Reads the score and the chosen difficulty, and changes nothing.
  SongResult();

  // The best disc, its achievements, and the fact and the difficulty that it opens.
  void RecordDisc();
  // The best score, the special moves and the perfect streak.
  void RecordBests();
  // The coins; then the career is saved.
  void PayOut();

  int mScore;
  Define::DISC_TYPE discGained;
  Define::DISC_TYPE currentDiscCollected;  // the best before this
  int mDiscCollect;                        // tiers newly gained
  int mCoin;

  // Known after RecordDisc.
  bool opensFact = false;
  bool opensDifficulty = false;

 private:
  bool CheckUnlockArchive() const;
  bool CheckUnlockSong() const;

  SongDifficulty* songDiff;
  bool isDiscRecorded_ = false;
  bool areBestsRecorded_ = false;
  bool isPaid_ = false;
};

}  // namespace zarvo
