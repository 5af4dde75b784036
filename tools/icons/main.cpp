/*
 * Bakes an icon for each costume piece of one band member. Bake writes a small scene around the
 * member's figure, loads it in an engine and hands it to Fitting. For each piece, Fitting dresses
 * the figure, hides the parts that do not belong in the picture, aims the camera and writes a PNG
 * into the content's resources.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "career/outfits/CharacterCostume.h"
#include "career/outfits/CostumeData.h"
#include "core/catalogue/Records.h"
#include "drive/ScratchFolder.h"
#include "platform/base/Files.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/Scenes.h"
#include "preview/Photographer.h"

namespace {

using namespace zarvo;
using Slot = Define::COSTUME_ITEM_TYPE;

constexpr int kIconSize = 192;
// Must stay between the near and far clip of the camera in kSet, with room for the figure's depth.
constexpr float kDistance = 6;
constexpr float kMargin = 1.08f;
// Where the camera looks, for a figure that faces +z.
constexpr Vec3 kView{4, 200, 0};

// Bake fills in the first child by its index, so Figure must stay first.
constexpr std::string_view kSet = R"({
  "Atmosphere": {"sky": "#9490a4", "ground": "#585068", "rim": "#80a0e0"},
  "children": [
    {"name": "Figure"},
    {"name": "Camera", "Camera": {"nearClip": 1, "farClip": 20}},
    {"name": "Key", "rotation": [30, 215, 0], "Light": {"kind": "Directional", "color": "#847c6c"}}
  ]
})";

// The part of a cut-out that is not empty, from -1 to 1 each way.
Bounds Covered(const Texture& picture) {
  Bounds covered;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Pixels have four bytes, the last of them alpha. Taking pixel centres, column 0 of 192
      // lands at about -0.995 and column 191 at 0.995.
      if (picture.Pixels()[(y * picture.Width() + x) * 4 + 3] > 0)
        covered.Add(Vec3((Vec2(x, y) + 0.5f) / picture.Size() * 2.0f - 1.0f, 0));
    }
  }
  return covered;
}

// Dresses one member in each of his pieces in turn, and photographs it.
class Fitting {
 public:
  Fitting(SceneObject& set, const std::string& member, std::filesystem::path resources)
      : figure_(*set.Find("Figure")),
        camera_(*set.Find("Camera")->Get<Camera>()),
        rig_(figure_.Get<CharCostumeUI>()->costumes),
        looks_(Resources::Load<CostumeData>("Band/Costumes/" + member)),
        resources_(std::move(resources)) {
    figure_.Find("Instrument")->SetActive(false);
  }

  void PhotographAll() {
    for (const CostumeItemData& piece : looks_->Hair) Photograph(Slot::HAIR, piece);
    for (const CostumeItemData& piece : looks_->Body) Photograph(Slot::BODY, piece);
    for (const CostumeItemData& piece : looks_->Leg) Photograph(Slot::LEG, piece);
    for (const CostumeItemData& piece : looks_->Accessory) Photograph(Slot::ACCESSORY, piece);
  }

 private:
  // Clothes are shown by themselves, and what is worn on the head in a portrait.
  void Photograph(Slot slot, const CostumeItemData& piece) {
    Wear(slot, piece);
    const bool portrait = slot == Slot::HAIR || slot == Slot::ACCESSORY;
    // All three are set each time, as the piece before may have left them otherwise. A portrait
    // keeps the body, while legs are shown alone.
    rig_.head->SetActive(portrait);
    rig_.body->SetActive(slot != Slot::LEG);
    rig_.leg->SetActive(slot == Slot::LEG);
    if (portrait) {
      FrameHead();
    } else {
      for (const CostumeObjectHair& hair : rig_.hairs) hair.obj->SetActive(false);
      FrameWhatIsShown();
    }
    WriteFile(resources_ / (piece.spriteData + ".png"), photographer_.CutOut(camera_)->ToPng());
  }

  void Wear(Slot slot, const CostumeItemData& piece) {
    if (!piece.material()) throw std::runtime_error(piece.ID + " has no material");
    // Headwear shows best on the second head of hair, as the first is the largest.
    const HairItemData& hair = looks_->Hair[std::min<std::size_t>(1, looks_->Hair.size() - 1)];
    Costume outfit;
    outfit.costumeItemIDs = {hair.ID, looks_->Body.front().ID, looks_->Leg.front().ID};
    rig_.Wear(outfit, *looks_);
    // Only the slot of the piece differs from the starting outfit, so no earlier piece stays on.
    outfit.costumeItemIDs[Index(slot)] = piece.ID;
    rig_.Wear(outfit, *looks_);
  }

  void FrameHead() {
    const Vec3 head = figure_.Find("head")->Position();
    float bottom = head.y - 0.12f, top = head.y + 0.33f;
    figure_.ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
      // Only what is running counts, so a hidden tall hair does not shrink the head. With the head
      // at 1.6 and nothing taller, the frame spans 1.48 to 1.93.
      if (renderer.IsRunning()) top = std::max(top, renderer.mesh->bounds.max.y);
    });
    Aim({0, (bottom + top) / 2, head.z}, (top - bottom) / 2 * kMargin);
  }

  // A mesh's bounds include what its palette hides, so a first picture finds the piece.
  void FrameWhatIsShown() {
    constexpr Vec3 kMiddle{0, 1, 0};
    constexpr float kWholeFigure = 1.2f;
    Aim(kMiddle, kWholeFigure);
    const Bounds covered = Covered(*photographer_.CutOut(camera_));
    if (covered.IsEmpty()) throw std::runtime_error("a piece shows nothing");
    // The first picture reaches 1.2 units each way from its middle, so that factor turns picture
    // units into scene units, and the rotation lays the offset in the picture's plane. An extent
    // of 0.5 gives a half height of 0.5 * 1.2 * 1.08 = 0.648.
    Aim(kMiddle + FromEuler(kView) * covered.Center() * kWholeFigure,
        std::max(covered.Extent().x, covered.Extent().y) * kWholeFigure * kMargin);
  }

  void Aim(Vec3 target, float halfHeight) {
    camera_.Object().SetPosition(target - FromEuler(kView) * Vec3(0, 0, kDistance));
    camera_.Object().LookAt(target);
    // Half the height over the distance is the tangent of half the angle: 1.2 at distance 6 gives
    // about 22.6 degrees.
    camera_.fieldOfView = 2 * glm::degrees(std::atan(halfHeight / kDistance));
  }

  Photographer photographer_{kIconSize, kIconSize};
  SceneObject& figure_;
  Camera& camera_;
  const CharacterCostume& rig_;
  Asset<CostumeData> looks_;
  std::filesystem::path resources_;
};

void Bake(const std::filesystem::path& content, const std::string& member,
          const std::filesystem::path& scratch) {
  Json set = Json::parse(kSet);
  set["children"][0]["include"] = "Band/" + member;
  WriteFile(scratch / "Resources/Scenes/Fitting.json", set.dump());

  Engine engine({.contentFolders = {scratch, content}, .dataFolder = scratch / "data", .virtualClock = true});
  // The type must be known before the scene that uses it is loaded.
  Global<ComponentTypes>().Add<CharCostumeUI>();
  SceneObject& loaded = Scenes::Load("Fitting");
  // Runs one frame without letting time pass, before Fitting reaches into the figure.
  engine.Step(0);
  Fitting(loaded, member, content / "Resources").PhotographAll();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: bake_icons BAKED_CONTENT MEMBER\n");
    return 1;
  }
  try {
    // Outlives the engine, which is local to Bake, so the folder is removed only after the engine
    // is gone.
    const ScratchFolder scratch("icons");
    Bake(argv[1], argv[2], scratch.Path());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[2], error.what());
    return 1;
  }
  return 0;
}
