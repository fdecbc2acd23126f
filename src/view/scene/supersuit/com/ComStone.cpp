/*
 * Shows one stone balance and follows it through the update event of StoneDataManger. setType()
 * can point the same object at another balance, changing the icon, tip and number together.
 */
#include "view/scene/supersuit/com/ComStone.h"

#include "gpu/image/CImage3DCacheUpdate.h"
#include "gpu/text/CText3DCache.h"
#include "gpu/tips/CTips3D.h"
#include "view/scene/supersuit/model/StoneDataManger.h"

namespace {

constexpr double kTextSize = 28;
constexpr Point kTextAt{50, 5};
constexpr int kTipWidth = 200;

std::string iconOf(const std::string& key) {
  // This key has a picture of its own; for the others the key is part of the file name.
  if (key == StoneDataManger::SHENFU) return "assets/images/img/icon_qnhbz_small.png";
  return "assets/images/ui/supersuit/resourse/small/stone_" + key + ".png";
}

}  // namespace

ComStone::ComStone(const std::string& key) : CSprite3D(true) {
  icon_ = add<CImage3DCacheUpdate>();
  number_ = addAt<CText3DCache>(kTextAt, "0", 0xFFFFFF, kTextSize);
  number_->setMouseEnabled(false);
  listen(StoneDataManger::getInstance(), StoneDataManger::STONE_DATA_UPDATE, [this] { redraw(); });
  // Must come after the icon and the number are made, because it fills both.
  setType(key);
}

void ComStone::setType(const std::string& key) {
  key_ = key;
  icon_->update(iconOf(key));
  CTips3D::bindingTxt(icon_, StoneDataManger::getStoneName(key), kTipWidth);
  redraw();
}

void ComStone::redraw() {
  const StoneDataManger& stones = StoneDataManger::getInstance();
  if (stones.hash.contain(key_)) number_->setHtmlText(std::to_string(stones.getValue(key_)));
}

void ComStone::dispose() {
  // The tip is unbound while icon_ is still held, before the base class disposes of the children.
  if (icon_) CTips3D::delBinding(icon_);
  CSprite3D::dispose();
  icon_.reset();
  number_.reset();
}
