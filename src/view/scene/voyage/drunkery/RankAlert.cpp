/*
 * Shows the share ranking from a single server answer, which is kept so that changing tabs redraws
 * the rows without a new request. The constructor places the fixed parts, picks the starting tab
 * and fills it; from then on a tab choice runs fill, which rebuilds the rows and decides between
 * the hint and the award button. That decision rests on getReward_, which a successful collect
 * moves to 1, so a later fill shows the button disabled.
 */
#include "view/scene/voyage/drunkery/RankAlert.h"

#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/scene/voyage/drunkery/ItemRank.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"

namespace {

constexpr int kWidth = 950, kHeight = 610;
constexpr Point kRuleAt{30, 20};
constexpr Point kTabsAt{30, 120};
constexpr double kTabGap = 150;
constexpr Point kHintAt{340, 124};
constexpr Point kCollectAt{740, 110};
constexpr Rect kArea{20, 180, 910, 355};
constexpr int kAreaBorder = 20;
constexpr Point kNavAt{20, 184};
constexpr Rect kRows{20, 240, 910, 290};
constexpr double kRowPitch = 55;

}  // namespace

RankAlert::RankAlert(const Value& content) : RSprite(true), content_(content) {
  // A missing field becomes -1, the state in which no award is offered.
  getReward_ = content_.has("get_reward") ? content_["get_reward"].toInt() : -1;
  const auto& sheet = VoyageDrunkeryUI::getInstance().bigImages();
  addPicture(kRuleAt, sheet, "rank/tips_rule");
  tabs_ = addAt<RTabListPanel>(kTabsAt, [this](const std::string& tab) { fill(tab); });
  tabs_->addSheetTab(sheet, "rank/tab_1_", kToday, 0, 0);
  tabs_->addSheetTab(sheet, "rank/tab_2_", kYesterday, kTabGap, 0);
  hint_ = addPicture(kHintAt, sheet, "rank/tips");
  collect_ = addAt<PBmpButton>(kCollectAt, sheet, "rank/btn_award_", [this] { collect(); });
  addChild(make<Bitmap>(RTools::getGrid9BitmapData(sheet->getBitmapData("rank/bg_scale9"), kArea.width, kArea.height,
                                                   Padding(kAreaBorder))),
           kArea.topLeft());
  addPicture(kNavAt, sheet, "rank/nav");
  holder_ = make<Sprite>();
  add<RVScrollBar>(kRows.x, kRows.y, kRows.width, kRows.height, holder_, true);

  const std::string first = getReward_ == 0 ? kYesterday : kToday;
  // fill touches hint_, collect_ and holder_, so a tab may be chosen only after all three are
  // made. It starts by clearing the old rows, so filling the same tab twice leaves no duplicates.
  tabs_->selectTabType(first);
  fill(first);
  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("rank/title"));
  dialog->autoShow();
}

void RankAlert::fill(const std::string& tab) {
  tab_ = tab;
  for (const auto& row : rows_) row->dispose();
  rows_.clear();
  holder_->removeChildren();
  const bool today = tab == kToday;
  collect_->setVisible(false);
  collect_->setEnabled(false);
  const auto& sheet = VoyageDrunkeryUI::getInstance().bigImages();
  // On yesterday's tab, -1 shows the hint img_tips, 0 shows an enabled button and 1 a disabled
  // one; today's tab shows its own hint for all three. A value outside this range leaves the
  // button hidden and the hint as it was.
  if (getReward_ >= -1 && getReward_ <= 1) {
    const bool offered = !today && getReward_ != -1;
    hint_->setVisible(!offered);
    if (!offered) hint_->setBitmapData(sheet->getBitmapData(today ? "rank/tips" : "rank/img_tips"));
    collect_->setVisible(offered);
    collect_->setEnabled(offered && getReward_ == 0);
  }
  const Value& list = content_[today ? "today" : "yesterday"];
  // Rows are 55 apart, so row 3 starts at y 165; the 290 high scroll area shows five whole rows
  // and part of a sixth.
  for (int i = 0; i < std::ssize(list); ++i) {
    const auto row = holder_->addAt<ItemRank>({0, i * kRowPitch}, i);
    row->setData(list[i]);
    rows_.push_back(row);
  }
}

void RankAlert::collect() {
  // The award window and the rank effect use nothing of this dialog, so they stay outside the
  // guard; only the change to getReward_ and the button is wrapped in it.
  RCircleLoading::send(GET_SHARE_TOP_AWARD, {playerId()}, {.success = [done = guard([this] {
                                                                         getReward_ = 1;
                                                                         collect_->setEnabled(false);
                                                                       })](const Value& content) {
                         CAwardShow::show(DropList(content["drop"]));
                         done();
                         VoyageDrunkeryUI::getInstance().showRankEffect(false);
                       }});
}
