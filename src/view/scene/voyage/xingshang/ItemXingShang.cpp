/*
 * Builds one ranking row in two layers: a fixed background and a content sprite that setData
 * empties and fills again. The type given at construction decides the right-hand part, a date for
 * a history row and the first reward with its count for the others. Pictures come from the ranking
 * window's sheet, so that must be loaded first.
 */
#include "view/scene/voyage/xingshang/ItemXingShang.h"

#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/tips/CTips.h"
#include "view/scene/voyage/drunkery/ItemRank.h"
#include "view/scene/voyage/xingshang/VoyageXingShangUI.h"

namespace {

constexpr Point kMedalAt{40, 4};
constexpr Point kPlaceAt{45, 6};
constexpr double kPlaceWidth = 60;
constexpr Point kNameAt{150, 14};
constexpr double kNameWidth = 260;
constexpr Point kMoneyAt{460, 18};
constexpr Point kAwardAt{680, 6};
constexpr double kAwardScale = 0.5;
constexpr Point kCountAt{760, 18};
constexpr double kSignBefore = 10;
constexpr Point kDateAt{650, 14};
constexpr int kTipWidth = 200;

}  // namespace

ItemXingShang::ItemXingShang(int type) : RSprite(true), type_(type) {
  addPicture({}, VoyageXingShangUI::getInstance().bigImages(), "bg_item");
  content_ = add<RSprite>(true);
}

void ItemXingShang::setData(const Value& row) {
  // A null row leaves whatever the row showed before, and data() keeps the earlier record.
  if (row.isNull()) return;
  data_ = row;
  // Only the content goes, so setData can be called again without piling up labels, and the
  // background stays.
  content_->disposeChildren();
  const auto& sheet = VoyageXingShangUI::getInstance().bigImages();
  const int place = row["rank"].toInt();
  ItemRank::addPlace(*content_, sheet, "num_", place, kMedalAt, kPlaceAt, kPlaceWidth);
  content_->addLabel(kNameAt,
                     RTools::plainInColor(row["zm_name"].toString(), ItemRank::nameColor(row["level"].toInt())),
                     {.size = 28, .width = kNameWidth, .align = TextAlign::Center});
  const auto money = content_->addAt<CBmpNumEasy>(kMoneyAt, 0);
  money->update(RTools::numToWanYi(row["money"].toNumber()));
  // The number must take input for its tip, with the unshortened amount, to open.
  money->setMouseEvent(true);
  CTips::bindingTxt(money, concat(row["money"].toNumber()), kTipWidth);
  if (type_ == kHistory) {
    content_->addLabel(kDateAt, escapeHtml(row["date"].toString()), {.color = 0x530E06, .size = 28});
    return;
  }
  // Only the first entry of the reward list is drawn, even if the list holds more.
  const Value& first = row["drop_info"][0];
  const auto award = first.isNull() ? std::optional<DropRecord>() : std::optional<DropRecord>(DropRecord(first));
  const auto icon = content_->addAt<ItemDropDataBox>(kAwardAt, award, 0, 0, 1, false);
  icon->setScale(kAwardScale);
  // A row without a reward keeps its icon empty, with no tip to open: it takes no tap.
  icon->setMouseEvent(award.has_value(), InputOff::kEmpty);
  const auto count = content_->addAt<CBmpNumEasy>(kCountAt, first["num"].toNumber(), 2);
  // The sign stands 24 to the left of the count and 2 lower, at 736, 20.
  content_->addChild(count->getMultipleSign(), kCountAt - Point(kSignBefore + 14, -2));
}
