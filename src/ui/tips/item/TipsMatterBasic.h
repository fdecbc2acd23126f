// The rows of an item tooltip, in the order in which they are added. A row that does not apply takes no room.
#pragma once

#include "ui/tips/TipsElementsContainer.h"

struct MatterTb;

class TipsMatterBasic : public TipsElementsContainer {
 public:
  using TipsElementsContainer::TipsElementsContainer;

  void update(const TipsRecord& data) override;
  const Ref<MatterTb>& data() const { return item_; }

  void addHead();
  void addXilianStar();
  void addLevel();
  void addAttr();
  void addBuff();
  void addXilianAttr();
  void addGem();
  void addDesc();
  void addPrice();
  void addLine();
  // All that usually follows the head and the stars, down to the price.
  void addDetails(bool withBuff = true);

 private:
  Ref<MatterTb> item_;
};
