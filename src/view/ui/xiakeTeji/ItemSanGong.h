// A box of the dispersal dialog: a hero with its traits, or a hero card.
#pragma once

#include "model/xiake/TraitRecords.h"
#include "ui/list/BasicMoveBox.h"
#include "view/ui/xiakeTeji/RowBackgrounds.h"

class ItemSanGong : public BasicMoveBox<Ref<DispersalEntry>> {
 public:
  static constexpr Size kSize{208, 340};

  ItemSanGong(Ref<CBigImages> sheet, RowBackgrounds backgrounds);
  ~ItemSanGong() override;

 private:
  void showData() override;
  void showSelect() override;
  void addHero(const InfoXiakeNpc& hero);
  void addCard(int matterId);

  const Ref<CBigImages> sheet_;
  const RowBackgrounds backgrounds_;
  Ref<DisplayObject> highlight_;
};
