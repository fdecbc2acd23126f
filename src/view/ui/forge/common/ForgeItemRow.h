// A piece of equipment in the wash and transfer lists: its icon, its name and its wash stars.
#pragma once

#include "model/item/InfoForgeMatter.h"
#include "ui/base/RUIComponent.h"

class ForgeItemRow : public RUIComponent {
 public:
  static constexpr Size kSize{430, 104};
  static constexpr double kPitch = 110;
  static constexpr int kRowsAPage = 4;

  // Empty for a row without a piece, or with one that the tables do not know.
  const Ref<InfoForgeMatter>& data() const { return item_; }

 protected:
  ForgeItemRow(Ref<InfoForgeMatter> item, bool hasStarLabel);

 private:
  void redraw();

  const Ref<InfoForgeMatter> item_;
  const bool hasStarLabel_;
  Ref<RSprite> content_;
};
