#pragma once

#include <optional>
#include <vector>

#include "flow/tour/SongPreview.h"
#include "platform/scene/Component.h"

namespace zarvo {

class PaginationDot;
class ScrollView;
class SelectSong_SongInfo;
class Text;

// The song carousel: a page for each song of the unlocked venues, turned by a swipe or an arrow.
class ViewSelectSong final : public Component {
 public:
  static constexpr float TIME_SCROLL = 0.4f;

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { preview_.Stop(); }
  void OnScreenResized() override;

  void OnClickNextSong();
  void OnClickPrevSong() { TurnByArrow(-1); }
  void OnClickBack();
  void OnClickGoHome() { preview_.Stop(); }
  void OnClickButtonPlay();
  void LoadingStadiumAndGameplay();

 private:
  int PageCount() const { return pageCount_; }
  // The page at that place among those of the unlocked venues, or null.
  const Handle<SelectSong_SongInfo>* PageAt(int index) const;
  void Init();
  void FitPages() const;
  // Does nothing for a page that is not there. A duration of -1 or less means TIME_SCROLL.
  void SetSelectSongIndex(int index, float duration = -1);
  void GlideToCurrentPage(float duration);
  void FinishScroll() { isClickLeftRight = false; }
  void UpdateButtonsAndDots() const;
  void UpdateTitle(int venueIndex);
  void UpdateTitleUnderlay() const;
  void TurnByArrow(int pages);
  void UpdateScroll();
  void UpdateBackKey() const;

  Handle<Text> title;
  Handle<SelectSong_SongInfo> pageTemplate_;
  Handle<PaginationDot> dotTemplate_;
  Handle<ScrollView> scrollRect;
  Handle<SceneObject> scrollContent;
  Handle<SceneObject> dotParentTrans;
  Handle<SceneObject> prevButton;
  Handle<SceneObject> nextButton;

  std::vector<Handle<SelectSong_SongInfo>> songList;
  std::vector<Handle<PaginationDot>> dotList;
  int pageCount_ = 0;      // the pages in use; a profile with fewer venues hides the rest
  std::vector<float> pos;  // the scroll value of each page
  int currentScrollIndex = 0;
  SongPreview preview_;

  std::optional<float> scroll_pos;  // where the finger that is down found the pages
  bool isClickLeftRight = false;    // an arrow is turning the page
  Tween glide_;
  bool caughtGliding_ = false;  // that finger stopped the pages between two places
};

}  // namespace zarvo
