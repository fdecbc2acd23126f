/*
 * Shows an icon and a shortened amount, read afresh from the user data at each update event.
 */
#include "view/scene/supersuit/com/ComSilverGold.h"

#include "core/rtools/Format.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/text/CText3DCache.h"
#include "model/UserDataManager.h"

namespace {

constexpr double kTextSize = 28;
constexpr double kTextX = 45;

}  // namespace

ComSilverGold::ComSilverGold(int type) : CSprite3D(false), type_(type) {
  // A type other than kGold counts as silver, both here and in redraw().
  add<CImage3DCache>(type_ == kGold ? "assets/images/img/icon_gold_small.png"
                                    : "assets/images/img/icon_silver_small.png");
  number_ = addAt<CText3DCache>({kTextX, 0}, "", 0xFFFFFF, kTextSize);
  UserDataManager& user = UserDataManager::getInstance();
  listen(user, UserDataManager::USER_UPDATE_EVENT, [this] { redraw(); });
  // The event comes only with a change, so the first amount must be drawn here.
  redraw();
}

void ComSilverGold::redraw() {
  const UserDataManager& user = UserDataManager::getInstance();
  number_->setHtmlText(RTools::numToWan(type_ == kGold ? user.gold : user.silver));
}
