/*
 * Lays out one ranking row with empty texts, which update() then fills from a record. The rank is
 * fixed at construction, since it comes from the row's place and not from the record.
 */
#include "view/scene/rescuegirls/yizhan/ItemWeekRank.h"

#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"

namespace rescuegirls {
namespace {

constexpr Point kRank{20, 14}, kDisciple{100, 14}, kOwner{330, 14}, kTimes{580, 16}, kReward{690, 4}, kCount{740, 18};
constexpr double kIconScale = 0.5;
constexpr double kNameGap = 12;

}  // namespace

ItemWeekRank::ItemWeekRank(int rank) : RSprite(true) {
  addImage({}, "assets/images/ui/rescuegirls/common/rank/bg_item.png");
  addLabel(kRank, concat(rank), {.color = 0xE60000, .size = 28, .bold = true});
  // Each name as far as the next column, less a gap.
  const auto names = [](double width) {
    // The width is the distance between two columns less the gap: 330 - 100 - 12 = 218 for the
    // disciple and 580 - 330 - 12 = 238 for the owner.
    return LabelStyle{.color = 0x530E06, .size = 24, .bold = true, .width = width};
  };
  disciple_ = addLabel(kDisciple, "", names(kOwner.x - kDisciple.x - kNameGap));
  owner_ = addLabel(kOwner, "", names(kTimes.x - kOwner.x - kNameGap));
  times_ = addAt<CBmpNumLoad>(kTimes, "", 0);
  reward_ = addAt<ItemDropDataBox>(kReward, std::nullopt, 0, 0, 1, false);
  reward_->setScale(kIconScale);
  count_ = addAt<CBmpNumLoad>(kCount, "", 2);
}

void ItemWeekRank::update(const Value& value) {
  if (value.isNull()) return;
  disciple_->setText(value["user_npc_name"].toString());
  owner_->setText(value["zm_name"].toString());
  times_->update(concat(value["employ_times"].toInt()));
  const Value& drops = value["drop_info"];
  // Names and times are already set here, so a record without a reward still fills the rest of its
  // row.
  if (!drops.isList() || drops.empty()) return;
  reward_->updateData(DropRecord(drops[0]));
  const auto sign = count_->getMultipleSign();
  // The sign ends where the number begins: at a width of 20 it stands at x 720, with the digits
  // from 740.
  addChild(sign, {kCount.x - sign->width(), kCount.y});
  count_->update(concat(drops[0]["num"].toInt()));
}

}  // namespace rescuegirls
