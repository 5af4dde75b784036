/*
 * Command line tool that loads one subject and writes a PNG of it, or a sheet of several views and
 * moments. The options fill a Request, Photograph() sets up the engine with its content, and a
 * Sitting loads the subject, chooses the camera and takes the pictures. Sheet() goes through the
 * moments in order, since the engine's time only runs forward, and through the views within each
 * moment. The engine and the scratch folder have to outlive the Sitting, which uses both.
 */
#include <CLI/CLI.hpp>

#include "app/GameComponents.h"
#include "drive/ScratchFolder.h"
#include "platform/assets/Bundle.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/engine/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/Model.h"
#include "platform/render/Skeleton.h"
#include "platform/scene/ComponentTypes.h"
#include "preview/Photographer.h"
#include "preview/Subject.h"

namespace {

using namespace zarvo;

// Empty vectors and strings, and a field of view of 0, mean that the option was not given. `times`
// starts with one moment, so there is a picture without --time.
struct Request {
  std::string subject, output, frame, motion;
  std::vector<std::string> content, bundles, show, hide;
  std::array<int, 2> size{960, 540};
  std::vector<float> from, at, times{0};
  float yaw = 25, pitch = 12, fieldOfView = 0;
  int around = 1, columns = 4;
  bool post = false, cutOut = false, measure = false;
};

// Binds the options to the fields of `request`, which the parser fills later, so it must still
// exist then.
void AddOptions(CLI::App& app, Request& request) {
  app.add_option("subject", request.subject, "A scene, template or X.glb resource, or a .model or .json file")
      ->required();
  app.add_option("output", request.output, "The PNG file to write")->required();
  // The delimiter lets 960x540 fill both numbers, and the range holds for each of them.
  app.add_option("--size", request.size, "Of each picture")->delimiter('x')->check(CLI::Range(1, 4096));
  app.add_option("--from", request.from, "Where the camera stands")->expected(3);
  app.add_option("--at", request.at, "What it looks at")->expected(3);
  app.add_option("--frame", request.frame, "Frames this object and not the whole subject");
  app.add_option("--yaw", request.yaw, "Where a framing camera looks; 0 is along +z");
  app.add_option("--pitch", request.pitch, "How far it looks down");
  app.add_option("--fov", request.fieldOfView, "The vertical field of view");
  app.add_option("--around", request.around, "Takes this many views round the subject")
      ->check(CLI::PositiveNumber);
  app.add_option("--time", request.times, "The moments to take, ascending");
  app.add_option("--columns", request.columns, "Of the sheet of several pictures")
      ->check(CLI::PositiveNumber);
  app.add_option("--motion", request.motion,
                 "Poses it with \"model#clip\"; \"#clip\" for a .model file's own");
  app.add_option("--show", request.show, "Objects to activate");
  app.add_option("--hide", request.hide, "Objects to deactivate");
  app.add_option("--content", request.content, "Folders whose files take the place of the baked ones");
  app.add_option("--bundle", request.bundles, "Bundle files to mount");
  app.add_flag("--post", request.post, "Switches post-processing on");
  app.add_flag("--cut-out", request.cutOut, "Leaves the background transparent");
  app.add_flag("--measure", request.measure, "Prints the frame time, draw calls and triangles of each view");
}

// Needs three numbers, which expected(3) sees to for --from and --at. Callers test for an empty
// vector first.
Vec3 ToVec3(const std::vector<float>& numbers) { return {numbers[0], numbers[1], numbers[2]}; }

// Takes the pictures of one request from a running engine.
class Sitting {
 public:
  Sitting(const Request& request, Engine& engine, const std::filesystem::path& scratch)
      : request_(request),
        engine_(engine),
        photographer_(request.size[0], request.size[1]),
        subject_(LoadSubject(request.subject, scratch)) {
    // A step of no length comes before the lists of running lights and cameras are read. Hiding
    // comes before showing, so an object named in both ends up active, and both come before the
    // test for lights, so a scene whose lights were hidden gets the studio's.
    engine_.Step(0);
    for (const std::string& name : request.hide) PartOf(subject_, name).SetActive(false);
    for (const std::string& name : request.show) PartOf(subject_, name).SetActive(true);
    if (Light::Running().empty()) lights_ = &AddStudioLights();

    for (Camera* own : Camera::Running()) {
      // Takes the first camera that draws straight to the screen, unless a later one is marked as
      // main; of several main ones the last wins.
      if (!own->overlay && !own->target && (!camera_ || own->main)) camera_ = own;
    }
    // Without an added camera the scene's own stays where it is, and --at, --yaw and --pitch play
    // no part.
    if (!camera_ || !request.from.empty() || !request.frame.empty() || request.around > 1) AddCamera();
    if (request.fieldOfView > 0) camera_->fieldOfView = request.fieldOfView;
    camera_->postProcessing |= request.post;
  }

  std::shared_ptr<Texture> Sheet() {
    std::vector<std::shared_ptr<Texture>> pictures;
    // Steps of at most 1/60 s lead up to the moment, and the last one is cut short: 0.04 s takes
    // two full steps and one of about 0.0067 s. A moment that has already passed is taken without
    // stepping.
    for (const float time : request_.times) {
      while (Time::UnscaledNow() < time - 1e-6) engine_.Step(std::min(time - Time::UnscaledNow(), 1.0 / 60));
      // Comes after the stepping, so no step lies between the pose and its pictures.
      if (!request_.motion.empty()) Pose(time);
      for (int view = 0; view < request_.around; ++view) {
        // Four views turn by 0, 90, 180 and 270 degrees. With the default 4 columns, each moment
        // then fills one row of the sheet.
        if (placesCamera_)
          PlaceCamera(360.0f * static_cast<float>(view) / static_cast<float>(request_.around));
        pictures.push_back(request_.cutOut ? photographer_.CutOut(*camera_) : photographer_.Take());
        if (!request_.measure) continue;
        const Photographer::Cost cost = photographer_.Measure();
        fmt::print("{:.1f} ms ({:.1f} on one core, {:.1f} shared by all), {} draw calls, {} triangles\n",
                   cost.milliseconds, cost.onThisThread, cost.onOtherThreads, cost.drawCalls, cost.triangles);
      }
    }
    return ContactSheet(pictures, request_.columns);
  }

 private:
  void AddCamera() {
    camera_ = &SceneObject::Create("PreviewCamera").AddComponent<Camera>();
    camera_->depth = std::numeric_limits<int>::max();
    camera_->background = {0.1f, 0.09f, 0.14f};
    // A camera with a given position gets the wider view; a framing one makes up for the narrow
    // view with distance. --fov replaces either.
    camera_->fieldOfView = request_.from.empty() ? 30 : 50;
    placesCamera_ = true;
  }

  void PlaceCamera(float turn) {
    // Worked out again for each picture, as the subject may have moved since the last moment.
    Bounds bounds = ShownBounds(request_.frame.empty() ? subject_ : PartOf(subject_, request_.frame));
    // With nothing shown, a fixed box still gives the camera a target and a distance.
    if (bounds.IsEmpty()) bounds = {Vec3(-1), Vec3(1)};
    const Vec3 target = request_.at.empty() ? bounds.Center() : ToVec3(request_.at);
    Vec3 back;
    if (request_.from.empty()) {
      const Vec2 size = camera_->PixelSize();
      // The field of view is vertical, so a picture taller than wide has to allow for its narrower
      // width. At 30 degrees and 960x540 the slope is 0.268, and an extent of length 1 gives a
      // distance of 3.73; at 540x960 it is 6.63.
      const float slope = std::tan(glm::radians(camera_->fieldOfView) / 2) * std::min(size.x / size.y, 1.0f);
      // The lower limit keeps the camera off the target when the subject is a single point.
      const float distance = std::max(glm::length(bounds.Extent()), 0.01f) / slope;
      back = FromEuler({request_.pitch, request_.yaw, 0}) * Vec3(0, 0, -distance);
      // The clip planes scale with the distance, so tiny and huge subjects both lie between them.
      camera_->nearClip = distance / 20;
      camera_->farClip = distance * 50;
    } else {
      back = ToVec3(request_.from) - target;
    }
    SceneObject& object = camera_->Object();
    // The turn goes round the vertical axis through the target, for a given position as well.
    // LookAt() needs the new position, so it comes second.
    object.SetPosition(target + FromEuler({0, turn, 0}) * back);
    object.LookAt(target);
    // The lamps follow the camera's yaw but not its pitch, so each view round the subject is lit
    // from the same side.
    if (lights_) lights_->SetLocalEulerAngles({0, ToEuler(object.Rotation()).y, 0});
  }

  void Pose(float time) {
    // "#clip" leaves the first part empty, which stands for the Subject.glb that LoadSubject()
    // made from a .model file.
    const std::vector<std::string_view> parts = Split(request_.motion, '#');
    const auto motion =
        Resources::Load<Model>(parts[0].empty() ? "Subject" : parts[0])->FindMotion(parts.back());
    if (!motion) throw ContentError(request_.motion, "there is no such clip");
    subject_.ForEach<Skeleton>([&](Skeleton& skeleton) { skeleton.Apply(motion, time); });
  }

  const Request& request_;
  Engine& engine_;
  Photographer photographer_;
  SceneObject& subject_;
  SceneObject* lights_ = nullptr;
  Camera* camera_ = nullptr;
  bool placesCamera_ = false;
};

void Photograph(const Request& request, const std::filesystem::path& scratch) {
  EngineOptions options{
      .contentFolders = request.content, .dataFolder = scratch / "data", .virtualClock = true};
  // The caller's folders come first, so that their files win over the baked ones, which come last.
  options.contentFolders.insert(options.contentFolders.end(), {scratch, BAKED_CONTENT});
  Engine engine(options);
  AddGameComponents(Global<ComponentTypes>());
  // Holds the bundles until the picture is written.
  std::vector<std::shared_ptr<const Bundle>> bundles;
  for (const std::string& file : request.bundles)
    Resources::Mount(bundles.emplace_back(std::make_shared<Bundle>(file)));
  WriteFile(request.output, Sitting(request, engine, scratch).Sheet()->ToPng());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Photographs a scene or a model; see docs/content/rendering.md.");
  Request request;
  AddOptions(app, request);
  CLI11_PARSE(app, argc, argv);

  try {
    // Made outside Photograph(), so the folder is still there while the engine in it shuts down.
    const ScratchFolder scratch("preview");
    Photograph(request, scratch.Path());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
