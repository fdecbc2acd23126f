/*
 * Shows a column for a furnace, building it only once.
 */
#include "view/scene/supersuit/com/LfInfoBase.h"

#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/supersuit/model/HuoluData.h"

void LfInfoBase::show(Sprite& holder, const Ref<CTextureAtlas>& atlas, const Ref<HuoluData>& furnace) {
  // Both are stored first, so that init() and resetUIData() can read them.
  _atalas = atlas;
  _data = furnace;
  if (!parent()) {
    holder.addChild(*this);
    init();
  }
  resetUIData();
  setVisible(true);
}

void LfInfoBase::dispose() {
  CSprite3D::dispose();
  _atalas.reset();
  _data.reset();
}
