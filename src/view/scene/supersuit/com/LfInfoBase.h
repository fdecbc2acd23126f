// The base of the left columns of the furnace's modes. The first show adds the column to its holder before `init`,
// so that `init` can already work out stage points; every show then redraws with `resetUIData`.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "view/scene/supersuit/IPanel.h"

class LfInfoBase : public CSprite3D, public IPanel {
 public:
  LfInfoBase() : CSprite3D(true) {}

  void show(Sprite& holder, const Ref<CTextureAtlas>& atlas, const Ref<HuoluData>& furnace) override;
  void hide() override { setVisible(false); }
  void dispose() override;

 protected:
  virtual void init() {}
  virtual void resetUIData() {}

  Ref<CTextureAtlas> _atalas;
  Ref<HuoluData> _data;
};
