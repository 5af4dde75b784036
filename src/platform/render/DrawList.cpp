/*
 * Turns the running renderers that a camera sees into batches over shared instance, joint and quad
 * lists. Meshes and quads are first gathered into unsorted lists, with an item for each renderer
 * that points at its range there. Build then sorts the items and Append copies their ranges into
 * the final lists, joining neighbours that share a state. Opaque items are ordered for few batches
 * and little hidden shading, blended ones by what must lie over what.
 */
#include "platform/render/DrawList.h"

#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SpriteRenderer.h"

namespace zarvo {
namespace {

// Room for a busy concert, so that the lists do not grow in the middle of one.
constexpr std::size_t kUsualItems = 2048;
constexpr std::size_t kUsualQuadVertices = 24000;

MatrixRows RowsOf(const Mat4& matrix) {
  // The transpose makes rows of glm's columns; the fourth row of such a placement is constant and
  // is dropped. Each row's w then holds the translation.
  const Mat4 rows = glm::transpose(matrix);
  return {rows[0], rows[1], rows[2]};
}

Mat4 PlaceOf(const MeshRenderer::Copy& copy) {
  Mat4 place(glm::mat3_cast(glm::angleAxis(glm::radians(copy.heading), Vec3(0, 1, 0))) * copy.scale);
  place[3] = Vec4(copy.position, 1);
  return place;
}

auto StateOf(const Batch& batch) {
  // What must be equal for two batches to become one. Skinned renderers differ in `firstJoint`, so
  // each keeps its own.
  return std::tuple(batch.mesh, batch.material, batch.texture, batch.depthTest, batch.mirrored,
                    batch.firstJoint);
}

}  // namespace

DrawList::DrawList() {
  batches.reserve(kUsualItems);
  joints.reserve(kUsualItems);
  for (auto* items : {&opaque_, &blended_}) items->reserve(kUsualItems);
  for (auto* list : {&instances, &unsortedInstances_}) list->reserve(kUsualItems);
  for (auto* list : {&quads, &unsortedQuads_}) list->reserve(kUsualQuadVertices);
}

void DrawList::Build(const Camera& camera) {
  const auto clear = [](auto&... lists) { (lists.clear(), ...); };
  // Every list starts empty, as the ranges in batches and items are indices into this build's
  // lists.
  clear(batches, instances, joints, quads, opaque_, blended_, unsortedInstances_, unsortedQuads_);
  eye_ = camera.Object().Position();
  eyeRotation_ = camera.Object().Rotation();
  const Frustum frustum(camera.Projection() * camera.View());
  const auto sees = [&camera](const Component* component) {
    return camera.layers.Has(component->Object().Layer());
  };

  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->mesh && sees(renderer)) AddMesh(*renderer, frustum);
  }
  for (const SpriteRenderer* renderer : SpriteRenderer::Running()) {
    if (renderer->sprite && renderer->color.a > 0 && sees(renderer))
      AddQuadsOf(*renderer, *renderer->sprite->texture, frustum);
  }
  for (ParticleSystem* system : ParticleSystem::Running()) {
    if (system->drawnByCameras && sees(system)) AddQuadsOf(*system, *system->ShownSprite().texture, frustum);
  }

  std::ranges::sort(opaque_, {}, [](const Item& item) {
    // State comes first so that equal ones become neighbours and merge; distance and serial settle
    // the order within a state.
    return std::tuple(StateOf(item.batch), item.distance, item.serial);
  });
  for (const Item& item : opaque_) Append(item.batch);
  // By the far side, so that what surrounds the scene comes last and is mostly hidden.
  std::ranges::sort(batches, {}, [this](const Batch& batch) {
    // The distance to the centre plus the box's half diagonal. Moving batches is harmless, as each
    // carries its own range, but it has to happen before the blended ones are added, whose order
    // must hold.
    return glm::distance(batch.bounds.Center(), eye_) + glm::length(batch.bounds.Extent());
  });

  std::ranges::sort(blended_, {},
                    [](const Item& item) { return std::tuple(item.sortOrder, -item.distance, item.serial); });
  for (const Item& item : blended_) Append(item.batch);
}

void DrawList::AddMesh(const MeshRenderer& renderer, const Frustum& frustum) {
  const Mesh& mesh = *renderer.mesh;
  const Material& material = renderer.ShownMaterial();
  const bool opaque = material.blend == Blend::Opaque;
  if (!opaque && renderer.color.a * material.color.a <= 0) return;

  const Mat4& toWorld = renderer.Object().LocalToWorld();
  // Motions put a thing away by giving it no size.
  if (toWorld[0] == Vec4(0) && toWorld[1] == Vec4(0) && toWorld[2] == Vec4(0)) return;
  // A negative determinant, as from scale (-1, 1, 1), means that the transform turns the
  // triangles' winding round. `first` marks where this renderer's instances begin.
  Batch batch{.mesh = &mesh,
              .material = &material,
              .texture = material.texture.get(),
              .depthTest = material.depthTest,
              .mirrored = glm::determinant(glm::mat3(toWorld)) < 0,
              .first = unsortedInstances_.size()};
  // The count and bounds cover just the instances that pass the frustum, so the batch's distance
  // is that of its visible part.
  const auto addIfSeen = [&](const Mat4& place, const Bounds& bounds, Color color) {
    if (!frustum.Touches(bounds)) return;
    unsortedInstances_.push_back({RowsOf(place), color * material.color});
    batch.bounds.Add(bounds);
    ++batch.count;
  };
  const auto addSwaying = [&](Mat4 place, const Sway& sway, Color color) {
    // Multiplied on the right, the sway acts in the mesh's own space, before the instance is
    // placed.
    if (!sway.IsStill()) place *= sway.At(Time::Now());
    addIfSeen(place, mesh.bounds.Transformed(place), color);
  };

  if (!mesh.joints.empty()) {
    batch.firstJoint = joints.size();
    // The joint matrices already lead to the world, so the instance itself adds no transform.
    addIfSeen(Mat4(1), AddJoints(renderer), renderer.color);
  } else if (renderer.copies.empty()) {
    addSwaying(toWorld, renderer.sway, renderer.color);
  } else {
    for (const auto& copy : renderer.copies)
      addSwaying(toWorld * PlaceOf(copy), copy.sway, renderer.color * copy.color);
  }
  if (batch.count == 0) return;
  // Near copies hide far ones before those are shaded; blended ones must come the other way round.
  std::ranges::sort(std::span(unsortedInstances_).last(batch.count), {}, [&](const MeshInstance& instance) {
    const Vec3 way = Vec3(instance.toWorld[0].w, instance.toWorld[1].w, instance.toWorld[2].w) - eye_;
    // Squared distance is enough for ordering; the sign turns it round. The sort touches only the
    // tail of the list, which belongs to this renderer.
    return glm::dot(way, way) * (opaque ? 1.0f : -1.0f);
  });
  (opaque ? opaque_ : blended_)
      .push_back({batch, renderer.sortOrder, glm::distance(batch.bounds.Center(), eye_), renderer.Serial()});
}

// Appends one matrix for each joint, in the mesh's order, and returns the world box around them
// all.
Bounds DrawList::AddJoints(const MeshRenderer& renderer) {
  Skeleton* skeleton = renderer.Object().GetInParents<Skeleton>();
  Bounds bounds;
  for (const Joint& joint : renderer.mesh->joints) {
    // Without its bone, a joint stays as it was modelled.
    const SceneObject* bone = skeleton ? skeleton->Bone(joint.bone) : nullptr;
    // The fallback cancels out: the inverse of `inverseBind` times `inverseBind` is the identity,
    // which leaves the renderer's own transform.
    const Mat4 pose =
        bone ? bone->LocalToWorld() : renderer.Object().LocalToWorld() * glm::inverse(joint.inverseBind);
    joints.push_back(RowsOf(pose * joint.inverseBind));
    bounds.Add(joint.bounds.Transformed(pose));
  }
  return bounds;
}

template <class Source>
void DrawList::AddQuadsOf(Source& source, const Texture& texture, const Frustum& frustum) {
  Batch batch{.texture = &texture, .depthTest = source.depthTest, .first = unsortedQuads_.size()};
  AddQuads(source, eyeRotation_, unsortedQuads_);
  batch.count = unsortedQuads_.size() - batch.first;
  for (std::size_t i = 0; i < batch.count; ++i) batch.bounds.Add(unsortedQuads_[batch.first + i].position);
  // Quads out of view are cut off the end again, so the next source starts where this one did.
  if (!frustum.Touches(batch.bounds)) return unsortedQuads_.resize(batch.first);
  // Sorted by the object's position, not by the middle of its quads as meshes are by their bounds.
  blended_.push_back(
      {batch, source.sortOrder, glm::distance(source.Object().Position(), eye_), source.Serial()});
}

void DrawList::Append(const Batch& item) {
  // Two neighbours of one state with 3 and 2 instances become one batch of 5. Their ranges adjoin
  // because copies go to the end of the list. The first blended item cannot join an opaque batch,
  // as its material differs or it has no mesh.
  if (batches.empty() || StateOf(batches.back()) != StateOf(item)) {
    batches.push_back(item);
    // Until here `first` pointed into the unsorted list; now it points to where the copy below
    // will land.
    batches.back().first = item.mesh ? instances.size() : quads.size();
  } else {
    batches.back().count += item.count;
    batches.back().bounds.Add(item.bounds);
  }
  const auto copy = [&item](const auto& from, auto& to) {
    to.insert(to.end(), from.data() + item.first, from.data() + item.first + item.count);
  };
  item.mesh ? copy(unsortedInstances_, instances) : copy(unsortedQuads_, quads);
}

}  // namespace zarvo
