// The share list of the daily tasks: the messages the server offers today, each worth tokens once it is posted.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"
#include "view/ui/dailyTask/InfoDailyTaskChuanyin.h"

class ChuanyinBox;
template <class Cell>
class RPageMovePanel;

class DailyTaskChuanyin : public RSprite {
 public:
  DailyTaskChuanyin();
  void dispose() override;

  void updatePage();

  // The cell background that every cell shows.
  static Ref<BitmapData> boxBg;

 private:
  void showEntries(const Value& content);
  void dropRewarded();

  std::vector<InfoDailyTaskChuanyin> entries_;
  Ref<RPageMovePanel<ChuanyinBox>> list_;
  Ref<TextField> tip_;
};
