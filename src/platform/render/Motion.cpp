/*
 * Samples a clip's channels at a given time, and resolves a reference such as "Models/X#Clip" to a
 * clip inside its loaded model.
 */
#include "platform/render/Motion.h"

#include "platform/base/Error.h"
#include "platform/data/Fields.h"
#include "platform/render/Model.h"

namespace zarvo {

Vec4 Motion::Channel::At(float time) const {
  // The index of the first key later than `time`, so a time right on a key counts as past it. With
  // keys at 0, 1 and 3, time 2 gives index 2 and a fraction of (2 - 1) / (3 - 1) = 0.5.
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
  if (next == 0) return values.front();
  if (next == times.size() || stepped) return values[next - 1];

  const float fraction = (time - times[next - 1]) / (times[next] - times[next - 1]);
  const Vec4 from = values[next - 1], to = values[next];
  if (property != Property::Rotation) return Lerp(from, to, fraction);
  // The quaternion's constructor takes w first, while the keys hold it last.
  const Quat turn = glm::slerp(Quat(from.w, Vec3(from)), Quat(to.w, Vec3(to)), fraction);
  return {turn.x, turn.y, turn.z, turn.w};
}

void Read(const DataNode& node, Asset<Motion>& motion) {
  if (node.IsNull()) return motion.reset();
  const std::vector<std::string_view> parts = Split(node.Text(), '#');
  if (parts.size() != 2) node.Fail("expected \"model#clip\"");
  try {
    const Asset<Model> model = Resources::Load<Model>(parts[0]);
    // It holds the whole model, so that the other clips are not loaded again.
    if (const Asset<Motion> found = model->FindMotion(parts[1]))
      motion = Asset<Motion>(model, found.get());
    else
      throw ContentError(parts[0], fmt::format("there is no clip \"{}\"", parts[1]));
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

}  // namespace zarvo
