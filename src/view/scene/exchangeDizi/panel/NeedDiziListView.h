// The four slots of an offer.
#pragma once

#include "ui/base/RSprite.h"

class NeedDiziItem;
struct QiXiaInfo;

class NeedDiziListView : public RSprite {
 public:
  // `onTap` gets the slot's number, from 1. Without it the slots only show.
  explicit NeedDiziListView(const Ref<CBigImages>& sheet, std::function<void(int position)> onTap = {});
  ~NeedDiziListView() override;

  void setData(const QiXiaInfo& offer);

 private:
  std::vector<Ref<NeedDiziItem>> slots_;
};
