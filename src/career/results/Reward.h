#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Image;
class ParticleSystem;
class Text;

enum class REWARD_TYPE { ARCHIVE, SONG, COINS, VENUE, COSTUME, SPECIAL_MOVE };

// One reward's icon and caption, on a tile of the results or in their popup.
class Reward final : public Component {
 public:
  // A value that is no type changes nothing.
  void Init(REWARD_TYPE rewardType, int coins = 0);
  void SetCoins(int coins);
  void PlayEffect();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("PlayEffect", &Reward::PlayEffect); }

 private:
  Handle<Image> imgIcon;
  Handle<Text> textTitle;
  Handle<ParticleSystem> particle;
};

}  // namespace zarvo
