/*
 * Runs the real main loop offscreen, once with a dummy sound driver and once with a driver that
 * does not exist. A component plays a short tone and quits when it ends, so the loop returns only
 * if the sound runs out even without a device.
 */
#include "platform/audio/AudioSource.h"
#include "platform/device/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdl/MainLoop.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace zarvo {
namespace {

// Sets a variable of the environment, or removes it, for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // Copies the old value, since the pointer from getenv may not outlive the setenv that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~Variable() { Set(old_ ? old_->c_str() : nullptr); }

 private:
  void Set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

  // Only the pointer is kept, so the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

struct QuitsAfterItsSound : AudioSource {
  void Start() override {
    SetClip(AudioClip::Load({"Tone.ogg", ToneFile(0.1)}));
    Play();
  }
  void Update() override {
    if (HasEnded()) Application::Quit();
  }
};

TEST(WindowTest, TheRealLoopPlaysASoundToItsEndWithOrWithoutASoundDevice) {
  const Variable video("SDL_VIDEODRIVER", "offscreen");
  for (const std::string driver : {"dummy", "missing"}) {
    const Variable audio("SDL_AUDIODRIVER", driver.c_str());
    const TempFolder folder;
    bool silent = false;
    RunInWindow({.contentFolders = {BakedContent()}, .dataFolder = folder.Path()}, [&] {
      Log::AddListener(
          [&](LogLevel, std::string_view line) { silent |= line.starts_with("playing without sound"); });
      SceneObject::Create("Sound").AddComponent<QuitsAfterItsSound>();
    });
    // The notice must appear with the missing driver and must not with the dummy one.
    EXPECT_EQ(silent, driver == "missing");
  }
}

}  // namespace
}  // namespace zarvo
