#pragma once

#include "core/pool/GenericFactory.h"
#include "performance/notes/Note.h"

namespace zarvo {

// Makes the notes of one lane.
class BeatFactory final : public GenericFactory<Note> {
 public:
  // The inactive note at the lane's spawn point, whose pose and target every new note takes.
  Note& GetTemplate() const { return *template_; }

  void Describe(Fields& fields) override {
    GenericFactory::Describe(fields);
    fields.Required("template", template_);
  }

 private:
  Handle<Note> template_;
};

// The parent of one lane's live notes.
class BeatSpawer final : public Component {
 public:
  Handle<BeatFactory> beatFactory;

  Note& GenerateBeat(float travelTime) const {
    const Note& model = beatFactory->GetTemplate();
    Note& note = beatFactory->GetNewInstance(SpawnPlacement{.position = model.Object().Position(),
                                                            .rotation = model.Object().LocalRotation(),
                                                            .scale = model.Object().LocalScale(),
                                                            .parent = &Object(),
                                                            .useLocalRotation = true});
    // A pool that has run dry copies the template as it is.
    note.Object().SetActive(true);
    note.duration = travelTime;
    note.target = model.target;
    return note;
  }

  void Describe(Fields& fields) override { fields.Required("beatFactory", beatFactory); }
};

}  // namespace zarvo
