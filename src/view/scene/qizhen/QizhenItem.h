// One good of the rare-goods exchange: its reward, description, price and the player's holding, and the button
// that exchanges it.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/scene/qizhen/QizhenGood.h"

class CBigImages;

class QizhenItem : public BasicPageRender<Ref<QizhenGood>> {
 public:
  static constexpr DataEventType<Ref<QizhenGood>> ITEM_DUIHUAN{"item_duihuan", true};

  QizhenItem(Ref<CBigImages> sheet, Ref<BitmapData> background, Ref<BitmapData> descriptionBox);

  void render() override;

 private:
  void showHolding();

  Ref<CBigImages> sheet_;
  Ref<BitmapData> background_;
  Ref<BitmapData> descriptionBox_;
  Ref<TextField> holding_;
};
