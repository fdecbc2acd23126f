/*
 * Builds the shared pieces of the reward rows: the text for a tier's places, the rewards as large
 * or small icons, and the button that claims or previews them. The functions keep no state; they
 * add children to the row they are given and take pictures from the ranking panel's sheet, which
 * must be loaded by then. Claims go out through FwqWarRank::send and come back to its showClaimed.
 */
#include "view/ui/fwqWarRank/TierRows.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/base/RSprite.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"

namespace TierRows {

namespace {

constexpr uint32_t kOnePlace = 90027, kFromPlace = 90028, kPlaces = 90029;
constexpr char kRed[] = "#E60000";
constexpr double kWell = 85;
constexpr double kCountSize = 16, kCountGap = 4, kSmallRewardsHeight = 50;

// The count at the foot of a small icon, from two on; gives the room that the icon and its count take along the row.
double addSmallCount(RSprite& icons, const DisplayObject& icon, int64_t num, double step) {
  // A single item carries no number and takes the plain step.
  if (num < 2) return step;
  // The bounds are read here, so the icon must already have its scale and position.
  const Rect box = icon.bounds();
  const auto count = icons.addLabel({}, formatNumber(static_cast<double>(num)),
                                    {.size = kCountSize, .bold = true, .outline = RFilter::BORDER_BLACK});
  count->setMouseEnabled(false);
  const double width = count->textWidth();
  // The count ends at the icon's right edge, or starts at its left edge when it is wider than the
  // icon. The gutter is taken off so that the digits, not the text field's margin, line up.
  count->setPosition({box.x + std::max(0.0, box.width - width) - TextField::kGutter, box.bottom() - kCountSize - 4});
  // With a step of 35, a count 40 wide asks for 44, while one 20 wide keeps 35.
  return std::max(step, width + kCountGap);
}

}  // namespace

std::string tierText(const Value& tier) {
  const Value& start = tier["start_rank"];
  const Value& end = tier["end_rank"];
  // Equal ends are tested first, then an end of 0, which marks a tier without a lower limit. So 3
  // to 3 names one place, 10 to 0 reads as from place 10, and 4 to 9 names both. The last text
  // receives the colour as an argument, where the other two receive a number already coloured.
  if (start.toNumber() == end.toNumber()) return Lan::t(kOnePlace, RTools::textAddColor(start.toString(), kRed));
  if (end.toInt() == 0) return Lan::t(kFromPlace, RTools::textAddColor(start.toString(), kRed));
  return Lan::t(kPlaces, kRed, start.toString(), end.toString());
}

void addRewards(RSprite& row, const Value& rewards, double x, double y, const RewardLook& look) {
  const auto& sheet = FwqWarRank::getInstance().bigImages();
  int i = 0;
  for (const Value& entry : rewards) {
    const DropRecord record(entry);
    // Positions follow the order of the entries: from x = 210 with a step of 86 the icons stand at
    // 210, 296 and 382.
    const Point at{x + look.step * i++, y};
    Ref<Bitmap> well;
    if (look.iconWell) {
      well = row.addPicture(at, sheet, "icon底");
      if (look.stretchWell) well->setSize(kWell, kWell);
    }
    const auto icon = row.addAt<ItemDropDataBox>(at, record, 0, 0, look.sizeKind, look.iconBackground, true);
    if (well)
      icon->setPosition(at + Point(std::floor((well->width() - icon->width()) / 2),
                                   std::floor((well->height() - icon->width()) / 2)));
    // Only items of kind kMatter get the digits, where 1500 shows as 999. An amount of 0 shows no
    // number in either branch.
    if (record.type == DropRecord::kMatter && record.num > 0) {
      const auto count =
          row.addAt<CBmpNumEasy>(at + Point(50, 56), static_cast<double>(std::min<int64_t>(record.num, 999)));
      count->setMouseEnabled(false);
    } else if (record.num > 0) {
      // A balance, as silver, by its whole amount within the icon's corner: the claim gives that much, and an icon
      // without it told the player less than the pop-up then gave.
      icon->showAmount(record.num, 1);
    }
  }
}

Ref<RSprite> addSmallRewards(RSprite& row, const DropList& rewards, double scale, double step) {
  const auto icons = row.add<RSprite>(true);
  double along = 0;
  for (const DropRecord& reward : rewards) {
    const auto icon = icons->addAt<ItemDropDataBox>({along, 0}, reward, 0, 0, 1, false, false);
    icon->setScale(scale);
    // Icons let taps through, so that the container's own listener opens the whole list of
    // rewards.
    icon->setMouseEvent(false);
    along += addSmallCount(*icons, *icon, reward.num, step);
  }
  // The fill is invisible; it gives the container its full width and height, so taps between icons
  // count too and callers can align it by its width.
  icons->graphics().fillRect({0, 0, along, kSmallRewardsHeight}, 0, 0);
  // The handler keeps its own copy of the rewards, as the caller's list may be a temporary. The
  // pop-up opens as a preview with isAdd off, so looking does not count as receiving.
  row.listen(icons, Mouse::kClick, [rewards] { CAwardShow::show(rewards, {.isAdd = false, .preview = true}); });
  return icons;
}

void addClaimOrView(RSprite& row, const Value& entry, int kind, Point at) {
  const auto& sheet = FwqWarRank::getInstance().bigImages();
  if (entry["can_receive"].toInt() == 1) {
    // The click handler is written before the button exists, so it captures a shared cell that is
    // filled in right after. The cell holds the button weakly: a strong reference would make the
    // button keep itself alive through its own handler.
    const auto button = std::make_shared<Weak<PBmpButton>>();
    const auto claim =
        row.addAt<PBmpButton>(at, sheet, "领取奖励按钮0", [kind, start = entry["start_rank"].toInt(), button] {
          // The server gets the kind and the row's first place, for example {2, 4} for the history
          // row that starts at place 4.
          FwqWarRank::send(FwqWarRank::kClaim, {kind, start}, [button](const Value& answer) {
            FwqWarRank::showClaimed(answer);
            if (const auto shown = button->lock()) shown->setEnabled(false);
          });
        });
    *button = claim;
    claim->moveClickNum = Tap::kTravel;
    // A reward already received keeps its claim button, but disabled; the preview button is for
    // rows where can_receive is not 1.
    claim->setEnabled(entry["is_receive"].toInt() == 0);
    return;
  }
  const auto view = row.addAt<PBmpButton>(at, sheet, "查看奖励0", [rewards = DropList(entry["reward"])] {
    CAwardShow::show(rewards, {.isAdd = false, .preview = true});
  });
  view->moveClickNum = Tap::kTravel;
}

}  // namespace TierRows
