/*
 * Holds what the choice between two saves needs: the labels, the two selection markers, a callback
 * for each side and the side now selected. Code that opens the popup sets counts and callbacks,
 * while its buttons reach the three handlers by the names given in Expose.
 */
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace zarvo {

class Text;

// Lets the player choose between the career on this device and the one in the cloud. It stops the
// game, and closes only on a confirmed choice.
class PopupSaveConflict final : public Component {
 public:
  // The setters write to their labels at once, so the handles must be filled before one is called.
  void SetLocalTours(int count) { Show(*textLocalTours, kTours, count); }
  void SetCloudTours(int count) { Show(*textCloudTours, kTours, count); }
  void SetLocalCostumes(int count) { Show(*textLocalCostumes, kCostumes, count); }
  void SetCloudCostumes(int count) { Show(*textCloudCostumes, kCostumes, count); }
  void SetLocalCoins(int count) { Show(*textLocalCoins, kCoins, count); }
  void SetCloudCoins(int count) { Show(*textCloudCoins, kCoins, count); }
  void SetCallBackLocal(std::function<void()> action) { callbackLocal = std::move(action); }
  void SetCallBackCloud(std::function<void()> action) { callbackCloud = std::move(action); }

  void OnLocal() { Select(true); }
  void OnCloud() { Select(false); }
  void OnConfirm();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;

 private:
  static constexpr std::string_view kTours = "STR_CLOUD_SAVE_TOURS";
  static constexpr std::string_view kCostumes = "STR_CLOUD_CONFLICT_COSTUMES";
  static constexpr std::string_view kCoins = "STR_CLOUD_CONFLICT_COINS";

  static void Show(Text& label, std::string_view key, int count);
  void Select(bool local);

  Handle<Text> textLocalTours, textLocalCostumes, textLocalCoins;
  Handle<Text> textCloudTours, textCloudCostumes, textCloudCoins;
  Handle<SceneObject> btnLocalSelected, btnCloudSelected;
  // Either may stay empty; confirming that side then just closes the popup.
  std::function<void()> callbackLocal, callbackCloud;
  // OnEnable sets it back to true, so an earlier choice of the cloud does not carry over.
  bool isLocal = true;
};

}  // namespace zarvo
