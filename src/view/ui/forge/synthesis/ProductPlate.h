// The left plate of the synthesis tab: the product's name, the materials of its recipe, its level and description.
#pragma once

#include "ui/base/RSprite.h"
#include "view/ui/forge/synthesis/InfoSysnthesisManager.h"

class ProductPlate : public RSprite {
 public:
  // Where the plate beside it begins.
  static constexpr Point kRightPlate{405, 0};
  static constexpr Size kRightPlateSize{515, 335};

  ProductPlate() { clear(); }

  void clear();
  void show(const MatterTb& product, const std::string& descriptionHtml, const std::vector<RecipeMaterial>& needs = {});
};
