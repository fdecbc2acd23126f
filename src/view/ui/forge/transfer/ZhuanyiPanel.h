// The transfer tab: moves the wash attributes of one unworn piece onto another.
#pragma once

#include "ui/base/RUIComponent.h"
#include "view/ui/forge/transfer/ZyEventManger.h"

class ZhuanyiPanel : public RUIComponent {
 public:
  ZhuanyiPanel();

 private:
  void build();
  void showUnworn(RSprite& view);
  void transfer();

  const Ref<ZyEventManger> slots_ = make<ZyEventManger>();
};
