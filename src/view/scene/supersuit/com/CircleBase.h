// The base of the circles of the furnace's modes: the round backdrop, and a scale-in from 1.2 at every show.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "view/scene/supersuit/IPanel.h"

class CircleBase : public CSprite3D, public IPanel {
 public:
  // About which the circle is placed in its holder and scaled.
  static constexpr Point kPivot{302.5, 283.5};

  CircleBase() : CSprite3D(true) {}

  void show(Sprite& holder, const Ref<CTextureAtlas>& atlas, const Ref<HuoluData>& furnace) override;
  void hide() override { setVisible(false); }
  void dispose() override;

 protected:
  virtual void init() {}
  virtual void resetUIData() {}

  Ref<HuoluData> _data;
  Ref<CTextureAtlas> _atalas;

 private:
  void initBg();

  UniqueHandle appear_;
};
