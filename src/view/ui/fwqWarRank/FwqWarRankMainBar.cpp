#include "view/ui/fwqWarRank/FwqWarRankMainBar.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRank.h"

namespace {

constexpr uint32_t kEmptyText = 90020;
constexpr double kTextY = 20, kNameX = 110, kGoldX = 430, kRewardsX = 560, kIconStep = 35;
constexpr double kCountSize = 16, kCountGap = 4;

// The count that the claim gives, from two on, whole, at the foot of its icon, as the bag and the reward pop-up show
// it: the icons are drawn at half size, where the icon's own digits could not be read. Returns the room that the icon
// and its count take along the row, so that a long count pushes the next icon on rather than running onto it.
double addCount(RSprite& icons, const DisplayObject& icon, int64_t num) {
  const Rect box = icon.bounds();
  if (num < 2) return kIconStep;
  const auto count = icons.addLabel({}, formatNumber(static_cast<double>(num)),
                                    {.size = kCountSize, .bold = true, .outline = RFilter::BORDER_BLACK});
  count->setMouseEnabled(false);
  const double width = count->textWidth();
  count->setPosition({box.x + std::max(0.0, box.width - width) - TextField::kGutter, box.bottom() - kCountSize - 4});
  return std::max(kIconStep, width + kCountGap);
}

}  // namespace

FwqWarRankMainBar::FwqWarRankMainBar(InfoFwqWarRankSingle info, bool autoShowMe)
    : RSprite(true), info_(std::move(info)) {
  FwqWarRank& panel = FwqWarRank::getInstance();
  const auto& sheet = panel.bigImages();
  const InfoFwqWarRank& ranking = *panel.infoPanel;
  const bool mine = autoShowMe && !info_.isNull && info_.rank == ranking.my_rank;
  // One stretched picture for all rows of a kind.
  addChild(make<Bitmap>(
      GridBitmapData(sheet->getBitmapData(mine ? "我条02" : "条01"), Padding(24)).shown(kSize.width, kSize.height)));
  const uint32_t color = mine ? 0xFFEA00 : 0xFFF1D4;
  const auto rankPicture = [&] { addPicture({20, 6}, sheet, concat("num_", info_.rank)); };
  if (info_.isNull) {
    rankPicture();
    addLabel({kNameX, kTextY}, Lan::t(kEmptyText), {.color = 0xE60000, .size = 22});
    addRewards(kRewardsX);
    return;
  }
  if (autoShowMe) {
    addLabel({20, kTextY}, concat(info_.rank), {.color = color, .size = 24, .width = 60, .align = TextAlign::Center});
  } else {
    rankPicture();
  }
  addLabel({kNameX, kTextY}, escapeHtml(info_.name) + "(" + escapeHtml(info_.server_name) + ")",
           {.color = color, .size = 22, .width = kGoldX - kNameX - 10});
  addLabel({kGoldX, kTextY}, formatNumber(info_.gold), {.color = color, .size = 22});
  addRewards(kRewardsX);
  claim_ = addAt<PBmpButton>({kSize.width - 110, 8}, sheet, "奖励0", [this] { claim(); });
  claim_->moveClickNum = Tap::kTravel;
  claim_->setVisible(mine && info_.is_receive == 0 && ranking.status == 2);
}

void FwqWarRankMainBar::addRewards(double x) {
  const DropList rewards = FwqWarRank::getInstance().infoPanel->getRankAward(info_.rank);
  const auto icons = addAt<RSprite>({x, 8}, true);
  double along = 0;
  for (const DropRecord& reward : rewards) {
    const auto icon = icons->addAt<ItemDropDataBox>({along, 0}, reward, 0, 0, 1, false, false);
    icon->setScale(0.5);
    icon->setMouseEvent(false);
    along += addCount(*icons, *icon, reward.num);
  }
  icons->graphics().fillRect({0, 0, along, 50}, 0, 0);
  listen(icons, Mouse::kClick, [rewards] { CAwardShow::show(rewards, {.isAdd = false, .preview = true}); });
}

void FwqWarRankMainBar::claim() {
  FwqWarRank::send(FwqWarRank::kClaim, {1}, [button = Weak<PBmpButton>(claim_)](const Value& content) {
    FwqWarRank::showClaimed(content);
    if (const auto shown = button.lock()) shown->setVisible(false);
  });
}
