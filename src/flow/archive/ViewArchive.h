#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class ArchiveUI;
class TopBarUI;

// The band's history book: a page for each year of touring.
class ViewArchive final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

 private:
  Handle<TopBarUI> topBarUI;
  Handle<SceneObject> archiveContainer;
  Handle<ArchiveUI> pageTemplate_;
  std::vector<Handle<ArchiveUI>> listArchiveUI;
  bool isFirst_ = true;  // the screen graph's own enabling, before there are any data
};

}  // namespace zarvo
