// The special-trait screen: the traits that heroes can comprehend, and the way to the points that pay for them.
#pragma once

#include "view/ui/BasicUI.h"

class PagedGrid;
struct TraitRow;

class XiakeTejiUI : public BasicUI {
 public:
  static XiakeTejiUI& getInstance() { return singleton<XiakeTejiUI>(); }

  void showComplete() override;

 private:
  void onShow(const Value& data) override;
  void build();
  void askToComprehend(const TraitRow& trait);
  void askToDisperse();

  Weak<PagedGrid> list_;
  bool revealed_ = false;
};
