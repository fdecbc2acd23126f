// One card in the list of roaming bosses.
#pragma once

#include "model/story/RoamingBoss.h"
#include "ui/list/BasicPageRender.h"

class ItemWulinBoss : public BasicPageRender<Ref<RoamingBoss>> {
 public:
  // The bust was tapped.
  static constexpr DataEventType<Ref<RoamingBoss>> ITEM_SELECTED{"item_selected", true};

  explicit ItemWulinBoss(Ref<CBigImages> sheet);

 private:
  void render() override;
  void showProgress();

  Ref<CBigImages> sheet_;
  Ref<TextField> count_;
  Ref<Bitmap> chest_;
};
