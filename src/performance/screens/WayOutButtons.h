#pragma once

#include "performance/screens/ScreenRules.h"
#include "platform/scene/Component.h"

namespace zarvo {

// The buttons that the pause menu and the cancelled screen both have.
struct WayOutButtons {
  Handle<SceneObject> btnRestart, btnSongSelection, btnRehearsal, btnHome;

  void Show(WaysOut ways) const {
    btnRestart->SetActive(ways.restart);
    btnSongSelection->SetActive(ways.songSelection);
    btnRehearsal->SetActive(ways.rehearsalList);
    btnHome->SetActive(ways.home);
  }

  void Describe(Fields& fields) {
    fields.Required("btnRestart", btnRestart);
    fields.Required("btnSongSelection", btnSongSelection);
    fields.Required("btnRehearsal", btnRehearsal);
    fields.Required("btnHome", btnHome);
  }
};

}  // namespace zarvo
