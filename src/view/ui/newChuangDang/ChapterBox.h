// The strip of the chapters that the player has reached, with the next one greyed at its end.
#pragma once

#include "view/ui/newChuangDang/SnapStrip.h"

class TitleItem;

class ChapterBox : public SnapStrip {
 public:
  static constexpr Size kSize{750, 95};

  // `onChoose` hears of every later selection.
  explicit ChapterBox(std::function<void(int chapterId)> onChoose);

  // Builds the titles up to that chapter, and selects it.
  void createBox(CBigImages& sheet, int chapterId);
  void setBg(const Ref<Bitmap>& background);

 private:
  void onArrow(int direction) override;
  void onDragMove() override;
  void onDragEnd() override;
  void press();
  void select(int index);
  int lastReached() const { return static_cast<int>(titles_.size()) - 2; }

  std::function<void(int)> onChoose_;
  std::vector<Ref<TitleItem>> titles_;
  int selected_ = 0;
  bool dragging_ = false;  // Until the slide after the drag has ended.
  UniqueHandle hold_;
};
