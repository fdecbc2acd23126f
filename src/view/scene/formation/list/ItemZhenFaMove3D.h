// A card of the formation list.
#pragma once

#include "gpu/list/paged/SBasicPageRender3D.h"
#include "view/scene/formation/model/OpenFormation.h"

class ItemZhenFaMove3D : public SBasicPageRender3D {
 public:
  static constexpr DataEventType<Ref<OpenFormation>> ITEM_SELECTED{"item_selected", true};

  void startRender() override;

 private:
  // `card` is the size of the face, from which the details take their places. Not called for the
  // discovery's card.
  void addDetails(const Ref<OpenFormation>& formation, Size card);
};
