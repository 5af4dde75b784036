#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class ArchiveFactUI;
class Text;
struct ArchiveInfo;

// A song's section of an archive page, with its two facts.
class ArchiveInfoUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UdpateInfo(const ArchiveInfo& info);
  // Works out which of the facts the song's discs have earned, and marks those that are new.
  void UpdateStatus(const ArchiveInfo& info);
  // Once.
  void BindButtons(const ArchiveInfo& info);

 private:
  // Calls `visit` with each tile and its fact.
  void ForEachFact(const ArchiveInfo& info, const auto& visit);

  Handle<Text> textTitle;
  Handle<ArchiveFactUI> archiveFactUI01;
  Handle<ArchiveFactUI> archiveFactUI02;
};

}  // namespace zarvo
