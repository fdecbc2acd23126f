/*
 * Draws one place of the total ranking, taken or empty, and sends the claim of its reward. The
 * entry comes from the caller, while the player's rank, the event status and the rewards come from
 * the panel's infoPanel. A successful claim hides the button but does not change infoPanel.
 */
#include "view/ui/fwqWarRank/FwqWarRankMainBar.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/TierRows.h"
#include "view/ui/fwqWarRank/info/InfoFwqWarRank.h"

namespace {

constexpr uint32_t kEmptyText = 90020;
constexpr double kTextY = 20, kNameX = 110, kGoldX = 430, kRewardsX = 560, kIconStep = 35, kIconScale = 0.5;

}  // namespace

FwqWarRankMainBar::FwqWarRankMainBar(InfoFwqWarRankSingle info, bool autoShowMe)
    : RSprite(true), info_(std::move(info)) {
  FwqWarRank& panel = FwqWarRank::getInstance();
  const auto& sheet = panel.bigImages();
  const InfoFwqWarRank& ranking = *panel.infoPanel;
  // An empty place never counts as the player's, even if its rank equals my_rank.
  const bool mine = autoShowMe && !info_.isNull && info_.rank == ranking.my_rank;
  // One stretched picture for all rows of a kind.
  addChild(make<Bitmap>(
      GridBitmapData(sheet->getBitmapData(mine ? "我条02" : "条01"), Padding(24)).shown(kSize.width, kSize.height)));
  const uint32_t color = mine ? 0xFFEA00 : 0xFFF1D4;
  const auto rankPicture = [&] { addPicture({20, 6}, sheet, concat("num_", info_.rank)); };
  // An empty place still shows its rank and rewards, so the entry needs a valid rank even when
  // isNull is set. The early return leaves claim_ null, and claimButton() then gives a null
  // reference.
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
  // Labels take HTML, so a name or server containing "<" has to be escaped to appear as written.
  // The width, 430 - 110 - 10 = 310, ends the text before the gold column.
  addLabel({kNameX, kTextY}, escapeHtml(info_.name) + "(" + escapeHtml(info_.server_name) + ")",
           {.color = color, .size = 22, .width = kGoldX - kNameX - 10});
  addLabel({kGoldX, kTextY}, formatNumber(info_.gold), {.color = color, .size = 22});
  addRewards(kRewardsX);
  claim_ = addAt<PBmpButton>({kSize.width - 110, 8}, sheet, "奖励0", [this] { claim(); });
  claim_->moveClickNum = Tap::kTravel;
  // Three things must hold together: the row is the player's, the reward has not been received,
  // and the ranking's status is 2.
  claim_->setVisible(mine && info_.is_receive == 0 && ranking.status == 2);
}

void FwqWarRankMainBar::addRewards(double x) {
  const DropList rewards = FwqWarRank::getInstance().infoPanel->getRankAward(info_.rank);
  TierRows::addSmallRewards(*this, rewards, kIconScale, kIconStep)->setPosition(x, 8);
}

void FwqWarRankMainBar::claim() {
  // The handler holds the button weakly, since the row may be gone when the answer comes; the
  // award is shown either way. The single argument 1 is the claim's kind, and no rank is sent with
  // it.
  FwqWarRank::send(FwqWarRank::kClaim, {1}, [button = Weak<PBmpButton>(claim_)](const Value& content) {
    FwqWarRank::showClaimed(content);
    if (const auto shown = button.lock()) shown->setVisible(false);
  });
}
