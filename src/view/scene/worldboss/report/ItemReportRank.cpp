/*
 * Builds a report row once and refills it on demand: the constructor fixes the place mark and lays
 * out empty labels, and update() writes a player into them. The entry that update() keeps is the
 * one the view button opens, so a row can change its player while its mark stays the same.
 */
#include "view/scene/worldboss/report/ItemReportRank.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "ui/tips/CTips.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr Point kMarkCentre{70, 40};
constexpr Point kNameAt{150, 24};
constexpr Point kLevelAt{370, 26};
constexpr Point kDamageAt{470, 26};
constexpr Point kViewAt{610, 14};
constexpr uint32_t kRankColor = 0x530E06, kLevelColor = 0xE60000, kDamageColor = 0x530E06;
constexpr int kTipWidth = 200;

}  // namespace

ItemReportRank::ItemReportRank(Ref<BitmapData> background, Arg<CBigImages> sheet, int rank)
    : RSprite(true), rank_(rank) {
  add<Bitmap>(std::move(background));
  addMark(*sheet);
  name_ = addLabel(kNameAt, "", {.size = 26, .bold = true, .width = 210});
  level_ = addLabel(kLevelAt, "", {.color = kLevelColor, .size = 22});
  damageHolder_ = addAt<RSprite>(kDamageAt, true);
  damage_ = damageHolder_->addLabel({}, "", {.color = kDamageColor, .size = 22});
  // The text lets the pointer through, so that a tap lands on the holder, which carries the tip
  // with the exact number.
  damage_->setMouseEnabled(false);
  addAt<PBmpButton>(kViewAt, sheet, "查看按钮", [this] { viewPlayer(); });
}

void ItemReportRank::addMark(CBigImages& sheet) {
  // The marks share one scale with the places: -1 and 0 are the two special blows, 1 to 3 have
  // pictures (place 2 uses "num_2"), and from 4 on the number is written as text.
  if (rank_ == kFirstBlood || rank_ == kFinalBlow || (rank_ >= 1 && rank_ <= 3)) {
    const std::string name = rank_ == kFirstBlood  ? "第一滴血"
                             : rank_ == kFinalBlow ? "最终击杀"
                                                   : concat("num_", rank_);
    addChild(sheet.getBitmap(name))->centerOn(kMarkCentre);
    return;
  }
  addLabel({}, std::to_string(rank_), {.color = kRankColor, .size = 32, .bold = true})->centerOn(kMarkCentre);
}

void ItemReportRank::update(const std::optional<BossReportRow>& entry) {
  // Stored before the early return, so that an empty entry also leaves viewPlayer() with nobody to
  // open.
  entry_ = entry;
  if (!entry) return;
  const std::string color = RTools::getHTMLColor(Stools::getUserColorByLevel(entry->level));
  name_->setHtml(RTools::plainInColor(entry->zm_name, color));
  level_->setHtml(std::to_string(entry->level));
  const double damage = entry->dmg;
  damage_->setHtml(RTools::numToWan(damage));
  // A row may be updated repeatedly, so the tip of the previous damage is unbound before the new
  // one is bound.
  CTips::delBinding(damageHolder_);
  CTips::bindingTxt(damageHolder_, formatNumber(damage), kTipWidth);
}

void ItemReportRank::viewPlayer() const {
  if (entry_) ShowPlayerMsg::open(entry_->uid);
}

void ItemReportRank::dispose() {
  // The tip is unbound while the holder is still referenced; the pointers are cleared further
  // down.
  if (damageHolder_) CTips::delBinding(damageHolder_);
  RSprite::dispose();
  entry_.reset();
  name_ = nullptr;
  level_ = nullptr;
  damageHolder_ = nullptr;
  damage_ = nullptr;
}
