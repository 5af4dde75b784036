#pragma once

#include <string>
#include <vector>

#include "platform/rig/VirtualCamera.h"
#include "stage/timelines/SongTimeline.h"

namespace zarvo {

struct Material;

// What is photographed and filmed at one venue, and the band that poses for it. See docs/content/venues.md.
class Shoot final : public Component {
 public:
  // One photograph, or one cut of the film.
  struct Take {
    Handle<VirtualCamera> shot;
    float seconds = 0;  // of a cut
    bool pyrotechnics = false;
    bool huddled = false;  // the members stand on their marks, close together
    // The moment of a photograph: one of the two songs, and the seconds into that section of it.
    int song = 0;
    std::string section = "chorus";
    float after = 1;

    void Describe(Fields& fields);
  };

  Take cover, loading, trailer;
  std::vector<Take> memories;
  std::vector<Take> film;
  Handle<SceneObject> titles;  // shown over the film

  // Dresses the band, and gives the songs their animators.
  void Prepare(SceneObject& venue);
  // Cuts to the take's shot, and lights its pyrotechnics.
  void Begin(const Take& take);
  // As the running take's song has the band at that time.
  void Pose(double songTime);

  void Describe(Fields& fields) override;

 private:
  struct Member {
    Handle<SceneObject> figure;
    std::vector<std::string> outfit;  // hair, top, trousers and perhaps an accessory
    Vec3 mark;

    void Describe(Fields& fields);
  };

  std::vector<Member> band;
  Asset<Material> kit;
  std::vector<Handle<SongTimeline>> songs;
  Handle<SceneObject> venue_;
  const Take* running_ = nullptr;
};

}  // namespace zarvo
