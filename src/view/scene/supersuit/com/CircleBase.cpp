/*
 * Shows a circle for a furnace: the first show builds it and adds it to the holder, and each show
 * refreshes it and plays the scale-in.
 */
#include "view/scene/supersuit/com/CircleBase.h"

#include "gpu/image/CImage3DCache.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/tween/Tween.h"
#include "view/scene/supersuit/model/HuoluData.h"

namespace {

constexpr char kBackdrop[] = "assets/images/ui/supersuit/bg_circle.png";
constexpr double kStartScale = 1.2;
constexpr Duration kAppearTime = 500ms;

}  // namespace

void CircleBase::show(Sprite& holder, const Ref<CTextureAtlas>& atlas, const Ref<HuoluData>& furnace) {
  _atalas = atlas;
  _data = furnace;
  // The parent marks the first show. Here init() runs before the circle is in its holder, so it
  // cannot rely on stage positions.
  if (!parent()) {
    initBg();
    init();
    holder.addChild(*this);
  }
  resetUIData();
  setVisible(true);
  setScale(kStartScale);
  appear_ = tween(*this, kAppearTime, {.scale = 1}, {.ease = Ease::QuadOut});
}

void CircleBase::initBg() {
  const auto backdrop = add<CImage3DCache>(kBackdrop);
  backdrop->setMouseEnabled(false);
  setPivot(kPivot.x, kPivot.y);
}

void CircleBase::dispose() {
  // Stopped first, so that the tween no longer writes to a circle being disposed of.
  appear_.cancel();
  CSprite3D::dispose();
  _data.reset();
  _atalas.reset();
}
