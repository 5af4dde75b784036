#pragma once

#include <filesystem>
#include <functional>

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/profile/ProfileStore.h"
#include "core/profile/VCrypto.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/StoreFile.h"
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

  // Changes the rows of a store file while the game is not running, as a bad disk or an editor might.
  void Damage(const std::filesystem::path& file, const std::function<void(StoreRows&)>& damage) {
    engine.reset();
    StoreRows rows = ReadStoreFile(file);
    damage(rows);
    WriteStoreFile(file, rows, /*durable=*/false);
  }

  // As `sqlite3 store.db "update prefs set value='x' where key like 'profiles%'"` does.
  void SpoilBothCareerRecords() {
    Damage(store, [](StoreRows& rows) {
      for (auto& [key, value] : rows) {
        if (key.starts_with("profiles")) value = "x";
      }
    });
  }

  const std::filesystem::path store = folder / "data/store.db";
  const std::filesystem::path spare = folder / "data/store-spare.db";
};

}  // namespace zarvo
