/*
 * Keeps one built object per resource path in a map shared between threads, and puts copies of
 * objects into the live tree. A load looks in the map under the mutex, builds without it on a
 * miss, and takes it again to store the result.
 */
#include "platform/scene/Templates.h"

#include "platform/base/Error.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/World.h"

namespace zarvo {
namespace {

// Marks a template as being built on this thread, to catch one that refers to itself.
class BuildMark {
 public:
  explicit BuildMark(std::string_view path) {
    // If A needs B and B needs A, the list holds A and B when A comes round again, and this
    // throws. Nothing has been pushed by then, and no destructor runs, so the list stays balanced.
    if (std::ranges::count(building_, path) > 0) throw ContentError(path, "refers to itself");
    building_.push_back(path);
  }
  ~BuildMark() { building_.pop_back(); }

 private:
  static inline thread_local std::vector<std::string_view> building_;
};

}  // namespace

SceneObject& LoadTemplate(std::string_view resourcePath) {
  Templates& templates = Global<Templates>();
  {
    const std::scoped_lock lock(templates.mutex);
    if (const auto found = templates.byPath.find(resourcePath); found != templates.byPath.end())
      return *found->second;
  }
  const BuildMark mark(resourcePath);
  // Built without the lock, since a nested template comes back to `LoadTemplate` on this thread
  // and `std::mutex` cannot be locked twice.
  std::unique_ptr<SceneObject> built = ObjectBuilder::Build(Blueprint::Load(resourcePath));

  const std::scoped_lock lock(templates.mutex);
  // Another thread may have stored the same path meanwhile. `try_emplace` then keeps that object,
  // so references already handed out stay valid, and this one is dropped.
  return *templates.byPath.try_emplace(std::string(resourcePath), std::move(built)).first->second;
}

void ReleaseTemplate(std::string_view resourcePath) {
  Templates& templates = Global<Templates>();
  const std::scoped_lock lock(templates.mutex);
  templates.byPath.erase(std::string(resourcePath));
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
  return (parent ? *parent : Global<World>().ActiveScene()).Adopt(ObjectBuilder::Copy(original));
}

}  // namespace zarvo
