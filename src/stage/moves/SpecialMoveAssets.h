#pragma once

#include <vector>

#include "core/define/Band.h"
#include "core/runtime/Singleton.h"
#include "platform/timeline/TimelineAsset.h"

namespace zarvo {

struct SpecialMoveAsset {
  Define::SPECIALMOVE_ID_INDEX INDEX = Define::SPECIALMOVE_ID_INDEX::NONE;
  Asset<TimelineAsset> timelineAsset;

  void Describe(Fields& fields) {
    fields("INDEX", INDEX);
    fields("timelineAsset", timelineAsset);
  }
};

// The timelines of all special moves.
class SpecialMoveAssets final : public SceneSingleton<SpecialMoveAssets> {
 public:
  // In the order of Define::SPECIALMOVE_ID_INDEX.
  std::vector<SpecialMoveAsset> SM_AssetList;

  // Null when the move has none.
  Asset<TimelineAsset> TimelineOf(Define::SPECIALMOVE_ID_INDEX move) const {
    return Index(move) < SM_AssetList.size() ? SM_AssetList[Index(move)].timelineAsset : nullptr;
  }

  void Describe(Fields& fields) override { fields("SM_AssetList", SM_AssetList); }
};

}  // namespace zarvo
