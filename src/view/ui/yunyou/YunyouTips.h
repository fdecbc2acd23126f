// The tip of a wandering entry: its reward, and beside it, for a fragment, the item that the fragment makes. It
// outlives the icons that open it, until the wandering window goes.
#pragma once

#include "model/drop/DropRecord.h"
#include "ui/tips/BasicTips.h"

struct YunYouTb;
class TipsBgContainer;

class YunyouTips : public BasicTips {
 public:
  static constexpr double kSecondBoxX = 402;

  static YunyouTips& getInstance();

  YunyouTips();
  Ref<BasicTips> open(const Ref<YunYouTb>& entry);
  // The ordinary disposal keeps it.
  void dispose() override {}
  void dispose2();

 protected:
  void prepareShow() override;
  void prepareHide() override;
  void initPosition() override;

 private:
  struct Box {
    Ref<TipsBgContainer> background;
    Ref<TipsContainerScalabel> scroller;
    Ref<TipsElements> body;
  };
  void fill(Box& box, const DropRecord& drop);
  void empty(Box& box);

  Box first_;
  Box second_;
};
