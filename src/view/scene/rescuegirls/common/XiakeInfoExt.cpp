/*
 * Adapts the finished base card in its constructor: the change button goes, the icons become
 * display-only, two text lines and two marks are added, and the right-hand card is rearranged.
 * updateData() then fills everything from a record by the base's draw methods, without listening
 * to it, so a later change of the record shows only after another call. On the left-hand card each
 * call also slides the bust in.
 */
#include "view/scene/rescuegirls/common/XiakeInfoExt.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/common/PetIcon.h"
#include "view/scene/rescuegirls/common/RedBar.h"
#include "view/scene/rescuegirls/common/XinfaIcon.h"
#include "view/scene/rescuegirls/model/VoXiake.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kLeaderText = 420033, kAllianceText = 420034;
constexpr double kLinesY = 462, kLineGap = 40, kLineTextX = 12;
constexpr Point kDead{60, 90}, kRest{70, 110};
constexpr double kBustSlide = 45, kRightLevelX = -190, kRightBustShift = 40;
constexpr auto kSlideTime = 0.5s;

}  // namespace

XiakeInfoExt::XiakeInfoExt(bool isLf, Arg<CBigImages> bigImages) : isLf_(isLf) {
  change_->setVisible(false);
  clearsSelection_ = false;
  petIcon_->setOnlyShow(true);
  xinfaIcon_->setOnlyShow(true);
  for (int i = 0; i < 2; ++i) {
    const double y = kLinesY + kLineGap * i;
    // The two lines stand at y 462 and 502, the leader's above the alliance's.
    addPicture({0, y}, bigImages, "所属掌门所属同盟BG");
    (i == 0 ? leader_ : alliance_) = addLabel({kLineTextX, y + 4}, "", {.color = 0xFFF1D4, .size = 20});
  }
  dead_ = addImage(kDead, "assets/images/ui/rescuegirls/common/img_dead.png");
  dead_->setVisible(false);
  rest_ = addPicture(kRest, bigImages, "休战");
  if (!isLf_) {
    // The defender faces the player: its icons stand on the other side of the bust.
    petIcon_->setX(0);
    xinfaIcon_->setX(0);
    // The bust moves from x 25 to 65 and the level label from 200 to 10.
    bust_->setX(bust_->x() + kRightBustShift);
    setLvOffsetX(kRightLevelX);
  }
}

void XiakeInfoExt::updateData(const Ref<VoXiake>& value, const std::string& tmName, bool isStop) {
  if (!value) return;
  // A slide still running from the former call would keep setting the bust's x, so it ends before
  // the new fighter is drawn.
  slide_.cancel();
  info_ = value;
  const VoXiake& info = *value;
  drawFighter(info);
  // The left bust travels from x 0 to 45 in half a second and stays there; the right one keeps the
  // place set in the constructor.
  if (isLf_) slide_ = tweenValue(0, kBustSlide, kSlideTime, [this](double x) { bust_->setX(x); });
  hpBar_->update(info.cur_hp, info.hp_all);
  drawSkills(info);
  leader_->setHtml(Lan::t(kLeaderText) + escapeHtml(info.zm_name));
  alliance_->setHtml(Lan::t(kAllianceText) + escapeHtml(tmName));  // Players name their alliances.
  dead_->setVisible(info.cur_hp <= 0);
  // The fallen mark wins: at zero health the resting mark stays hidden even when isStop is true.
  rest_->setVisible(isStop && info.cur_hp > 0);
}

bool XiakeInfoExt::deadShown() const { return dead_->visible(); }

bool XiakeInfoExt::restShown() const { return rest_->visible(); }

void XiakeInfoExt::dispose() {
  // The tween's callback writes to bust_, so it has to stop before the base disposes of the card.
  slide_.cancel();
  XiakeInfo::dispose();
}

}  // namespace rescuegirls
