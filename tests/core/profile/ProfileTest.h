#pragma once

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/VCrypto.h"
#include "platform/device/KeyValueStore.h"
#include "support/EngineTest.h"

namespace zarvo {

class ProfileTest : public EngineTest {
 protected:
  static ProfileMgr& Profile() { return ProfileMgr::Instance(); }
  static SongDifficulty& FirstSong() { return *Database::GetSongDifficultyByID("SD001"); }
  static std::string Sealed(std::string_view json) {
    return VCrypto::Encrypt(json, Define::ENCRYPT_KEY_VERSION);
  }

  // What the boot does, in its order.
  static void Boot() {
    Profile().InitSettings();
    Profile().InitAgeGate();
    Database::LoadData();
    Profile().Init();
  }

  void Reboot() {
    Relaunch();
    Boot();
  }
};

}  // namespace zarvo
