/*
 * Command line tool that makes the still pictures and the short film of one venue and writes them
 * into the baked content. Bake() starts an engine on the plans and the content, and a Crew loads
 * the venue with its shoot and works through the takes. For a photograph the song is held at one
 * moment while the engine runs on; for the film both advance together, frame by frame. The
 * photographs must come before the film, which switches on titles that stay on.
 */
#include <CLI/CLI.hpp>

#include "app/GameComponents.h"
#include "drive/ScratchFolder.h"
#include "music/audio/Bundle.h"
#include "music/audio/Vorbis.h"
#include "music/score/Score.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Files.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Scenes.h"
#include "preview/Photographer.h"
#include "shoot/Shoot.h"
#include "video/VideoEncoder.h"

namespace {

using namespace zarvo;

constexpr glm::ivec2 kLoading{1280, 720}, kCover{720, 720}, kTrailer{640, 360}, kMemory{960, 720},
    kThumbnail{320, 240};
constexpr VideoFormat kFilm{.width = 768, .height = 432, .framesPerSecond = 24, .quality = 26};
// The engine steps by this for photographs as well, not just for the film.
constexpr double kFrame = 1.0 / kFilm.framesPerSecond;

struct Request {
  std::filesystem::path content, plans;
  std::string scene;
  std::vector<std::string> scores;
  int firstFact = 1;
};

// Bundle files have lower-case names, so the scene's or song's name is converted first.
std::string BundlePath(std::string_view name) {
  return Resources::Locate("StreamingAssets/AssetBundles/Android/" + ToLower(name));
}

// Works through one venue's shoot in a running engine.
class Crew {
 public:
  Crew(const Request& request, Engine& engine) : request_(request), engine_(engine) {
    for (const std::string& score : request.scores) scores_.push_back(music::LoadScore(score));
    // The bundles are mounted before the venue's scene is loaded, the shared one first.
    for (const std::string& name : {std::string("common_texture"), request.scene})
      Resources::Mount(bundles_.emplace_back(std::make_shared<Bundle>(BundlePath(name))));
    SceneObject& venue = Scenes::Load(request.scene);
    shoot_ = Scenes::Load(request.scene + "Shoot").Get<Shoot>();
    // The venue has to have started before Prepare() asks for its profile.
    engine_.Step(0);
    shoot_->Prepare(venue);
  }

  void TakePhotographs() {
    Stage(shoot_->cover);
    Save("Venues/" + request_.scene, kCover);
    Stage(shoot_->loading);
    Save("Loading/" + request_.scene, kLoading);
    Stage(shoot_->trailer);
    Save("Trailers/" + request_.scene, kTrailer);
    // A picture and its thumbnail share a number, which goes up after the second: a first fact of
    // 7 gives ARF007 twice, then ARF008. The thumbnail is drawn anew at its own size, with no step
    // between, so it shows the same moment.
    for (int fact = request_.firstFact; const Shoot::Take& memory : shoot_->memories) {
      Stage(memory);
      Save(fmt::format("Memories/ARF{:03}", fact), kMemory);
      Save(fmt::format("Thumbnails/ARF{:03}", fact++), kThumbnail);
    }
  }

  // The first song's chorus.
  void MakeFilm() {
    const double start = scores_.front().FindSection("chorus").time;
    double time = start;
    // The window must have the film's size before the first frame is drawn, as the last photograph
    // left it at another.
    Screen::SetWindowSize(kFilm.width, kFilm.height);
    shoot_->titles->SetActive(true);
    VideoEncoder encoder(kFilm);
    for (const Shoot::Take& cut : shoot_->film) {
      shoot_->Begin(cut);
      // Cuts are rounded to whole frames: 2.5 s are 60, and 2.52 s are also 60. A cut of 0 s adds
      // none.
      const long frames = std::lround(cut.seconds / kFrame);
      // `time` is not reset between cuts, so the song runs on through them.
      for (long frame = 0; frame < frames; ++frame, time += kFrame) {
        // Starts at 0 and stops one frame short of 1; the last of 60 frames is at 59/60.
        cut.shot->pathPosition = static_cast<float>(frame) / static_cast<float>(frames);
        Step(time);
        encoder.AddFrame(photographer_.Take()->Pixels());
      }
    }
    // The sound's length comes from the frames drawn and not from the cuts' seconds, so rounding
    // cannot pull sound and picture apart.
    WriteFile(request_.content / "Resources/TourVideos" / (request_.scene + ".ogv"),
              std::move(encoder).Finish(Soundtrack(start, time - start)));
  }

 private:
  void Step(double songTime) {
    // The band is posed before the engine steps, so the step works with the new pose.
    shoot_->Pose(songTime);
    engine_.Step(kFrame);
  }

  // Runs up to the take's moment, so that its flames are high and its shells have burst.
  void Stage(const Shoot::Take& take) {
    // At 24 frames a second, 40 frames or 1.67 s pass before the cut and 20 frames or 0.83 s after
    // it.
    constexpr int kRunUp = 20;
    // With a chorus at 30 s and `after` at 1, this is 31 s.
    const double moment =
        scores_.at(static_cast<std::size_t>(take.song)).FindSection(take.section).time + take.after;
    // Time passes between two photographs, so the light groups change.
    for (int frame = 0; frame < 2 * kRunUp; ++frame) engine_.Step(kFrame);
    shoot_->Begin(take);
    // A photograph is taken from the end of the shot's path.
    take.shot->pathPosition = 1;
    // The same song time is posed again for each frame, so the band holds still while the
    // particles go on.
    for (int frame = 0; frame < kRunUp; ++frame) Step(moment);
  }

  void Save(const std::string& picture, glm::ivec2 size) {
    Screen::SetWindowSize(size.x, size.y);
    WriteFile(request_.content / "Resources/Pictures" / (picture + ".png"), photographer_.Take()->ToPng());
  }

  music::Stereo Soundtrack(double from, double seconds) const {
    // The song's bundle is named after the score file, without its folder and extension.
    const std::string bundle = BundlePath(std::filesystem::path(request_.scores.front()).stem().string());
    music::Stereo sound(music::Frames(seconds));
    // The stems are summed into one buffer first, so the fade and the level apply to the mix and
    // keep the balance between stems.
    for (int stem = 0; stem < music::kStemCount; ++stem) {
      const std::string name = scores_.front().StemName(static_cast<music::Stem>(stem)) + ".ogg";
      music::Add(sound, music::DecodeVorbis(music::ReadFromBundle(bundle, name), name, from, seconds));
    }
    music::Fade(sound, 0.02, 1.2);
    music::Level(sound, -18);
    return sound;
  }

  const Request& request_;
  Engine& engine_;
  // Built before the constructor's body runs, so the display exists when the scenes are loaded.
  Photographer photographer_{kLoading.x, kLoading.y};  // the largest size
  std::vector<music::Score> scores_;
  std::vector<std::shared_ptr<const Bundle>> bundles_;
  Handle<Shoot> shoot_;
};

void Bake(const Request& request, const std::filesystem::path& scratch) {
  Engine engine(
      {.contentFolders = {request.plans, request.content}, .dataFolder = scratch, .virtualClock = true});
  Log::SetEnabled(false);
  AddGameComponents(Global<ComponentTypes>());
  // The shoot is no component of the game, so it is added here, before Crew loads the scene that
  // has one.
  Global<ComponentTypes>().Add<Shoot>();
  // Crew keeps references to the request and the engine; declared after the engine, it is gone
  // before the engine is.
  Crew crew(request, engine);
  crew.TakePhotographs();
  crew.MakeFilm();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Photographs and films the band at one venue; see docs/content/venues.md.");
  Request request;
  app.add_option("content", request.content, "The baked content, which gets the pictures")->required();
  app.add_option("plans", request.plans, "The content folder with the shoots' scenes")->required();
  app.add_option("scene", request.scene, "The venue")->required();
  app.add_option("first-fact", request.firstFact, "The number of its first archive fact")->required();
  // Exactly two, in the order in which the takes number them; the first also gives the film its
  // sound.
  app.add_option("scores", request.scores, "Of its two songs")->required()->expected(2);
  CLI11_PARSE(app, argc, argv);

  try {
    const ScratchFolder scratch("shoot");
    Bake(request, scratch.Path());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", request.scene, error.what());
    return 1;
  }
  return 0;
}
