#pragma once

#include "performance/notes/LookTables.h"
#include "platform/render/SpriteRenderer.h"

namespace zarvo {

class Note;

// The four arrows of a note, of which a swipe shows the one for its kind and direction.
class SwipeNote final : public Component {
 public:
  void ShowArrow() const;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override { ShowArrow(); }

 private:
  Handle<Note> parentNote;
  Handle<SceneObject> megaSwipeArrow_L, megaSwipeArrow_R, normalSwipeNote_L, normalSwipeNote_R;
  Vec3 rotateAxis{0, 0, 1};
  std::vector<SwipeRotate> swipeConfigs;
};

// Holds the angles of a drag marker for each direction.
class DragNote final : public Component {
 public:
  Handle<Note> parentNote;
  Vec3 rotateAxis{0, 0, 1};
  std::vector<DragRotate> dragConfigs;

  void Describe(Fields& fields) override;
};

// Holds the sprites of a flat note for each colour.
class Notes2DSprites final : public Component {
 public:
  ColorDictionary<MyDictionaryEntry2D<Asset<Sprite>>> sprites;
  Handle<SpriteRenderer> objRenderer;

  void Describe(Fields& fields) override { fields("sprites", sprites); }
  void Awake() override { objRenderer = Object().Get<SpriteRenderer>(); }
};

}  // namespace zarvo
