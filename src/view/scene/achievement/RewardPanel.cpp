/*
 * Lays out an achievement's rewards as a dialog in two stages. The constructor sets the headline
 * and starts loading the frame picture, and build() runs when that picture arrives. build()
 * measures the grid of rewards first, because the dialog's width, the frame, the silk and the
 * buttons are all placed from its size. It then hands the finished panel to PAlertPanel and keeps
 * a weak link to the dialog, through which the claim button closes it.
 */
#include "view/scene/achievement/RewardPanel.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Device.h"
#include "core/rtools/Format.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "sdk/share/Share.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/achievement/AchievementScene_Tiangongfang.h"

namespace tiangongfang {
namespace {

constexpr uint32_t kNoRankText = 41265, kRankText = 41247, kCannotClaimText = 41267, kShareText = 41266;
constexpr double kGridTop = 150, kColumnGap = 60, kRowGap = 10, kNameLeft = 90, kMinWidth = 700;
constexpr int kColumns = 3;
constexpr double kFrameInset = 25, kSilkFromRight = 120, kSilkScale = 0.5;

// One reward: its icon with the tip, its name in its quality's colour and its amount.
Ref<RSprite> rewardCell(const DropRecord& drop) {
  const auto cell = make<RSprite>(true);
  cell->addAt<ItemDropDataBox>({}, drop, 0, 0, 5, true, true);
  const auto item = RGetDropItem::getDropItem(drop);
  // A drop that has no item record still gets a cell, with an empty name in the colour of quality
  // 1.
  cell->addLabel({kNameLeft, 4}, item ? item->name : "",
                 {.color = RTools::getTFColor(item ? item->colors : 1), .size = 24});
  cell->addAt<CBmpNumLoad>({kNameLeft, 40}, RTools::numToWan(static_cast<double>(drop.num)), 0);
  return cell;
}

}  // namespace

// Both flags count: an entry with is_completed 1 and is_received 0 can be claimed, and it no
// longer can once is_received is 1.
bool RewardPanel::claimable(const Value& entry) {
  return entry["is_completed"].toInt() == 1 && entry["is_received"].toInt() != 1;
}

RewardPanel::RewardPanel(Ref<Bitmap> title, const Value& entry)
    : RSprite(true), title_(std::move(title)), entry_(entry) {
  const int rank = entry_["rank"].toInt();
  headline_ = addLabel(
      {0, 70}, "", {.color = 0x530E06, .size = 26, .width = kMinWidth - 60, .align = TextAlign::Center, .wrap = true});
  // Rank 0 means no rank and takes a text of its own. It is set as HTML because the name carries a
  // font tag. build() replaces this headline when the reward can't be claimed.
  headline_->setHtml(
      rank == 0 ? Lan::t(kNoRankText)
                : Lan::t(kRankText, rank, concat("<font color='#ca3604'>", entry_["name"].toString(), "</font>")));
  // This child stays invisible: it is there to load the picture, whose pixels build() stretches
  // into the frame.
  add<PSwfBitmap>("assets/images/img/img_guid9_4.png", 0, 0,
                  guard([this](PSwfBitmap& loaded) { build(loaded.bitmapData()); }))
      ->setVisible(false);
}

void RewardPanel::build(const Ref<BitmapData>& frame) {
  const DropList drops(entry_["drop_info"]);
  const auto grid = make<RSprite>(true);
  for (size_t i = 0; i < drops.size(); ++i) {
    const auto cell = grid->addChild(rewardCell(drops[i]));
    // A narrow cell still takes 220, so short names don't pull the columns together. With such
    // cells, i = 4 lands in column 1 of row 1, at x = 1 * (220 + 60) = 280 and y = cellHeight +
    // 10.
    const double cellWidth = std::max(cell->width(), 220.0), cellHeight = cell->height();
    cell->setPosition(static_cast<double>(i % kColumns) * (cellWidth + kColumnGap),
                      static_cast<double>(i / kColumns) * (cellHeight + kRowGap));
  }
  // A grid 780 wide gives a dialog of 880, while a single narrow reward falls back to kMinWidth.
  const double width = std::max(grid->width() + 100, kMinWidth);
  const double gridHeight = grid->height();
  // Behind everything: the frame, the silk and the title.
  if (frame) {
    // The frame runs from 25 above the grid to 25 below it, hence the 50 added to its height.
    // Index 0 puts it under the headline, which was added before it.
    const auto back = make<Bitmap>(RTools::getGrid9BitmapData(frame, static_cast<int>(width - 2 * kFrameInset),
                                                              static_cast<int>(gridHeight + 50), {30, 30, 30, 30}));
    back->setPosition(kFrameInset, kGridTop - 25);
    addChildAt(back, 0);
  }
  // The silk is a corner's ornament. A ribbon longer than the room up to the frame's right edge is shown at half its
  // size and cut there, so that its notched end lies over the corner like a sash, not as a thin bar past the frame.
  const double silkX = width - kSilkFromRight, silkRoom = width - kFrameInset - silkX;
  // Added before the title and the grid, so it lies under both. silkRoom comes to 120 - 25 = 95
  // whatever the dialog's width.
  add<PSwfBitmap>("assets/images/img/silk_1.png", silkX, kGridTop + gridHeight - 30, [silkRoom](PSwfBitmap& silk) {
    // Dividing by the scale gives the picture's own size, which the scroll rectangle is measured
    // in. At half size a room of 95 shows 95 / 0.5 = 190 of the picture's own width.
    const double naturalWidth = silk.width() / silk.scaleX(), naturalHeight = silk.height() / silk.scaleY();
    if (naturalWidth <= silkRoom) return;
    silk.setScale(kSilkScale);
    silk.setScrollRect(Rect(0, 0, std::min(naturalWidth, silkRoom / kSilkScale), naturalHeight));
  });
  if (title_) {
    addChild(title_);
    title_->setPosition((width - title_->width()) / 2, -30);
  }
  addChild(grid, {(width - grid->width()) / 2, kGridTop});
  headline_->setWidth(width - 60);
  headline_->setX(30);

  const double buttonsY = kGridTop + gridHeight + 50;
  // The claim is sent before the dialog closes. dialog_ is filled at the end of build() and is
  // weak, so a dialog that is already gone is passed over.
  const auto claim =
      make<PSwfLoaderButton>("assets/images/button/btn_go_award_1", "assets/images/button/btn_go_award_2",
                             "assets/images/button/btn_go_award_3", 0, buttonsY, guard([this] {
                               AchievementScene_Tiangongfang::getInstance().getReward();
                               if (const auto open = dialog_.lock()) open->close();
                             }));
  claim->setEnabled(claimable(entry_));
  if (!claimable(entry_)) headline_->setText(Lan::t(kCannotClaimText));
  if (RTools::canShowWeibo()) {
    addChild(make<PSwfLoaderButton>("assets/images/button/btn_share_1", "assets/images/button/btn_share_2",
                                    "assets/images/button/btn_share_3", width / 3 - 101, buttonsY,
                                    [] { WeiBoSend({.rewardId = 0, .text = Lan::t(kShareText)}); }));
    // Two buttons share the width around its thirds: at 700 the share stands at about 132 and the
    // claim at about 426. Alone, the claim stands at 279.
    claim->setX(2 * width / 3 - 41);
  } else {
    claim->setX((width - 142) / 2);
  }
  addChild(claim);
  // Shown last, since the height is counted from the buttons, whose place depends on the grid.
  dialog_ = PAlertPanel::showMyPanel("RewardPanel", this, static_cast<int>(width),
                                     static_cast<int>(buttonsY + claim->height() + 20), {.close = true, .open = true});
}

}  // namespace tiangongfang
