/*
 * Builds the card once with blank values, then refills the same parts whenever an opponent
 * arrives. The entry is kept whole, because a tap on the button hands it to the callback given at
 * construction. Whether the opponent has been fought decides between two looks, button or grey
 * card with flag.
 */
#include "view/ui/arena/ItemHeroInfo.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/icon/head/NpcColorHead.h"
#include "view/guide/GuideManager.h"
#include "view/ui/arena/ArenaUI.h"

namespace {

constexpr int kPointsText = 31064;
// The same number as the point that NpcList registers for its arrow; the two must stay equal for a
// tap here to finish that tutorial step.
constexpr int kGuidePoint = 102102;
constexpr Size kCard{190, 365};
constexpr Point kHeadAt{45, 22};
constexpr double kPowerTipY = 180, kPowerY = 212, kPointsY = 250;
constexpr double kLevelPlateUp = 15;

}  // namespace

ItemHeroInfo::ItemHeroInfo(Challenge onChallenge) : RSprite(true), onChallenge_(std::move(onChallenge)) {
  ArenaUI& arena = ArenaUI::getInstance();
  // Holds what turns grey after a fight. The button and the flag are children of the card itself,
  // so the filter on this sprite leaves them in colour.
  content_ = add<RSprite>();
  content_->add<PGrid9Panel>(kCard.width, kCard.height, "img_guid9_5");
  head_ = content_->addAt<NpcColorHead>(kHeadAt);
  head_->updateIconID(0);
  head_->updateColor(3);
  head_->updateName("", 3);
  head_->updateLevel(0);
  head_->choseToShow(true, true);
  head_->setLevelOffsetY(-kLevelPlateUp);
  const auto tip = content_->addChild(arena.getB("new/power_tips"));
  tip->setPosition((kCard.width - tip->width()) / 2, kPowerTipY);
  power_ = content_->addAt<CBmpNumEasy>({0, kPowerY}, 0, 8);
  points_ = content_->addLabel({0, kPointsY}, Lan::t(kPointsText, 0),
                               {.color = 0xE60000, .size = 24, .width = kCard.width, .align = TextAlign::Center});
  button_ = addAt<PBmpButton>({}, arena.bigImages(), "new/btn_pk", [this] { challenge(); });
  button_->setPosition((kCard.width - button_->width()) / 2, kButtonY);
  flag_ = addChild(make<Bitmap>());
}

void ItemHeroInfo::udpate(const Value& entry) {
  if (entry.isNull()) return;
  entry_ = entry;
  const int color = entry["color"].toInt();
  head_->updateIconID(entry["zm_icon"].toInt());
  head_->updateColor(color);
  head_->updateName(entry["zm_name"].toString(), color);
  head_->updateLevel(entry["level"].toInt());
  points_->setText(Lan::t(kPointsText, entry["point"].toInt()));
  power_->updateTxt(RTools::numToWanYi(entry["zhanli"].toNumber()));
  // Centred only after the text is set, as the width follows the digits: a number 90 wide goes to
  // (190 - 90) / 2 = 50.
  power_->setX((kCard.width - power_->width()) / 2);

  // Cards are reused, so the lines below set both states: an opponent not yet fought brings the
  // button back and clears the filter and the flag.
  fought_ = entry["is_match"].toInt() > 0;
  button_->setVisible(!fought_);
  content_->setFilters(fought_ ? std::vector<Filter>{RFilter::COLOR_MATRIX_BW} : std::vector<Filter>{});
  flag_->setBitmapData(fought_ ? ArenaUI::getInstance().getD("new/flag_win") : nullptr);
  // The flag stands where the button stood, centred on its place: higher, its tilted corner lay over the points.
  if (fought_) {
    // A flag taller than the button gets a negative offset: 72 against 52 gives -10, so its top
    // lies at 282.
    flag_->setPosition((kCard.width - flag_->width()) / 2, kButtonY + (button_->height() - flag_->height()) / 2);
  }
}

void ItemHeroInfo::challenge() {
  GuideManager::getInstance().done({kGuidePoint});
  if (!entry_.isNull() && onChallenge_) onChallenge_(entry_);
}
