/*
 * Shows or hides the bonus icon and renews its tip at each update.
 */
#include "view/scene/xiangyangkill/BuffShow.h"

#include <cmath>

#include "core/Lan.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "ui/tips/TipsManager.h"

namespace xiangyangkill {

namespace {

constexpr int kTextBonus = 44001;
constexpr int kTipWidth = 360;

}  // namespace

BuffShow::BuffShow(Ref<CBigImages> sheet) : RSprite(true) {
  icon_ = addPicture({}, sheet, "icon属性增加");
  setVisible(false);
}

// The small addend offsets binary rounding: 0.29 * 100 comes out just under 29 and would be cut to
// 28.
int BuffShow::percent(double bonus) { return static_cast<int>(std::trunc(bonus * 100 + 1e-9)); }

void BuffShow::update(double bonus) {
  // Removed in either case, so a hidden icon keeps no tip.
  TipsManager::getInstance().delBinding(Ref<BuffShow>(this));
  setVisible(bonus > 0);
  if (bonus > 0) CTips::bindingTxt(Ref<BuffShow>(this), Lan::t(kTextBonus, percent(bonus)), kTipWidth);
}

}  // namespace xiangyangkill
