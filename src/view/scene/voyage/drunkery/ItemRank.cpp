/*
 * Draws one row of the share ranking from the raw server value. The striped background is fixed by
 * the row's index in the constructor; setData rebuilds all the rest in content_. The name colour
 * and the place drawing are static and depend only on their arguments, so other views can draw
 * them alike.
 */
#include "view/scene/voyage/drunkery/ItemRank.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/text/Stools.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"

namespace {

constexpr Point kPlaceAt{40, 4};
constexpr Point kPlaceTextAt{40, 6};
constexpr double kPlaceWidth = 60;
constexpr Point kNameAt{180, 12};
constexpr double kNameWidth = 260;
constexpr Point kSharesAt{520, 14};
constexpr Point kAwardAt{700, 2};
constexpr double kAwardScale = 0.5;
constexpr Point kSignAt{750, 18};
constexpr Point kCountAt{774, 14};

}  // namespace

ItemRank::ItemRank(int index) : RSprite(true) {
  // Even and odd rows take different backgrounds: index 0 gets bg_1, index 1 gets bg_2.
  addPicture({}, VoyageDrunkeryUI::getInstance().bigImages(), index % 2 == 0 ? "rank/bg_1" : "rank/bg_2");
  content_ = add<RSprite>(true);
}

std::string ItemRank::nameColor(int level) {
  // A level of 0 or less has no grade to look up and takes the same brown as the place numbers.
  return level > 0 ? RTools::getTFColorHtml(Stools::getUserColorByLevel(level)) : "#530E06";
}

void ItemRank::addPlace(RSprite& into, const Ref<CBigImages>& sheet, const std::string& medalPrefix, int place,
                        Point medalAt, Point textAt, double textWidth) {
  // Only 1 to 3 have medals: place 2 with the prefix rank/num_ gives rank/num_2. Anything else is
  // written as a number, 0 included.
  if (place >= 1 && place <= 3) {
    into.addPicture(medalAt, sheet, concat(medalPrefix, place));
  } else {
    into.addLabel(textAt, concat(place),
                  {.color = 0x530E06, .size = 40, .bold = true, .width = textWidth, .align = TextAlign::Center});
  }
}

void ItemRank::setData(const Value& row) {
  // A null row leaves the earlier content and data in place.
  if (row.isNull()) return;
  data_ = row;
  content_->disposeChildren();
  const int place = row["rank"].toInt();
  addPlace(*content_, VoyageDrunkeryUI::getInstance().bigImages(), "rank/num_", place, kPlaceAt, kPlaceTextAt,
           kPlaceWidth);
  content_->addLabel(kNameAt, RTools::plainInColor(row["zm_name"].toString(), nameColor(row["level"].toInt())),
                     {.size = 28, .width = kNameWidth, .align = TextAlign::Center});
  content_->addAt<CBmpNumEasy>(kSharesAt, row["share_num"].toInt());
  // Only the first entry of the reward list is shown, as icon and count.
  const Value& first = row["drop_info"][0];
  // A DropRecord is built only from a real entry; without one the icon box gets an empty optional.
  const auto award = first.isNull() ? std::optional<DropRecord>() : std::optional<DropRecord>(DropRecord(first));
  const auto icon = content_->addAt<ItemDropDataBox>(kAwardAt, award, 0, 0, 1, false);
  icon->setScale(kAwardScale);
  // A row without a reward keeps its icon empty, with no tip to open: it takes no tap.
  icon->setMouseEvent(award.has_value(), InputOff::kEmpty);
  const auto count = content_->addAt<CBmpNumEasy>(kCountAt, first["num"].toNumber(), 2);
  // The multiplication sign comes from the count itself but is placed apart, at 750, just before
  // the digits at 774.
  content_->addChild(count->getMultipleSign(), kSignAt);
}
