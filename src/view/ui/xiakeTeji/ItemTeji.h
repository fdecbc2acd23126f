// A row of the special-trait screen: one trait with its price.
#pragma once

#include "model/xiake/TraitRecords.h"
#include "ui/list/BasicPageRender.h"

class ItemTeji : public BasicPageRender<TraitRow> {
 public:
  static constexpr Size kSize{900, 104};
  static constexpr DataEventType<TraitRow> kComprehend{"item_lingwu"};

  ItemTeji(Ref<CBigImages> sheet, Ref<BitmapData> background);
  ~ItemTeji() override;

 private:
  void render() override;

  const Ref<CBigImages> sheet_;
  const Ref<BitmapData> background_;
};
