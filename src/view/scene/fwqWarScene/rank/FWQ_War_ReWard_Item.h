// A card of the rankings' strip: the list it opens, and for the personal rankings their level group.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicMoveBox.h"

class FWQ_War_ReWard_Item : public BasicMoveBox<Value> {
 public:
  static constexpr Size kSize{160, 460};

  FWQ_War_ReWard_Item() { setMouseClick(true); }

 protected:
  void showData() override;
  void showSelect() override;

 private:
  Ref<Bitmap> chosen_;
};
