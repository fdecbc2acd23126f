// A card of the gold store: the goods, their mark, their price and the buy button.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/newshop/GoldStoreOffer.h"

struct MatterTb;

namespace newshop {

class ItemShow : public BasicPageRender<GoldStoreOffer> {
 public:
  // The tops of the stat rows that show, by how many show.
  static std::vector<double> statRowTops(int count);
  // Where the first gem hole stands: five holes start further left.
  static double firstHoleX(int holes);

 protected:
  void render() override;

 private:
  void addEquipment(const MatterTb& item);
  void addPlain();
  void addMark();
  void addPrices();
};

}  // namespace newshop
