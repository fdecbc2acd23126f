/*
 * Shows the ranking of a finished period, yesterday or last week, in a dialog and lets the player
 * take its reward. The constructor fills the rows from the shared MoneyTopRecord and puts itself
 * into a queued panel. take checks the state in that record, sends the request, and on success
 * closes the dialog, shows the award and marks it taken, both in the record and in the login data,
 * so that the window and the port agree.
 */
#include "view/scene/voyage/xingshang/XingshangRankAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/mainScene/MainLfPanel.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"
#include "view/scene/voyage/xingshang/ItemXingShang.h"
#include "view/scene/voyage/xingshang/MoneyTopRecord.h"
#include "view/scene/voyage/xingshang/VoyageXingShangUI.h"

namespace {

constexpr uint32_t kNoReward = 19014, kAlreadyTaken = 19015;
constexpr int kWidth = 910, kHeight = 540;
constexpr Point kNavAt{20, 44};
constexpr Rect kFrame{20, 92, 870, 340};
constexpr int kFrameBorder = 15;
constexpr Point kHintAt{30, 444};
constexpr double kButtonBelow = 5;
constexpr Rect kRows{15, 98, 880, 290};
constexpr double kRowPitch = 60;

}  // namespace

XingshangRankAlert::XingshangRankAlert(int period, Ref<MoneyTopRecord> record)
    : RSprite(true), period_(period), record_(std::move(record)) {
  const auto& sheet = VoyageXingShangUI::getInstance().bigImages();
  const bool yesterday = period_ == MoneyTopRecord::kYesterday;
  addPicture(kNavAt, sheet, "nav");
  addChild(make<Bitmap>(RTools::getGrid9BitmapData(sheet->getBitmapData("week_scale9"), kFrame.width, kFrame.height,
                                                   Padding(kFrameBorder))),
           kFrame.topLeft());
  addPicture(kHintAt, sheet, yesterday ? "tips_yesterday" : "tips_week");
  take_ = addAt<PBmpButton>({}, sheet, yesterday ? "btn_award_" : "btn_getWeek", [this] { take(); });
  // Lined up with the frame's right edge at 20 + 870 = 890, and 5 below its foot, at y 437.
  take_->setPosition({kFrame.x + kFrame.width - take_->width(), kFrame.y + kFrame.height + kButtonBelow});
  const auto holder = make<Sprite>();
  // Without a record the dialog still opens, with an empty list, and take then does nothing.
  if (record_) {
    const Value& list = record_->content[yesterday ? "yesterday" : "last_week"];
    for (int i = 0; i < std::ssize(list); ++i) {
      // Both periods use the kToday kind of row, which shows the reward where a history row would
      // show its date.
      holder->addAt<ItemXingShang>({0, i * kRowPitch}, ItemXingShang::kToday)->setData(list[i]);
    }
  }
  add<RVScrollBar>(kRows.x, kRows.y, kRows.width, kRows.height, holder, true);
  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap(yesterday ? "title_yestoday" : "title_lastWeek"));
  // Comes after setTitle, so the dialog has its title before it is shown.
  dialog->autoShow();
  dialog_ = dialog;
}

void XingshangRankAlert::take() {
  if (!record_) return;
  // Read afresh at each tap, so a reward taken since the dialog was built is answered with a
  // message and not sent for again.
  const int state = record_->state(period_);
  if (state == -1) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNoReward));
  if (state == 1) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kAlreadyTaken));
  // The answer may arrive after this dialog has closed. The callback therefore holds its own
  // copies of the period and the record, and a dialog handle it must lock, and does not use this
  // object.
  const int period = period_;
  const Ref<MoneyTopRecord> record = record_;
  RCircleLoading::send(GET_MONEY_TOP_AWARD, {playerId(), period},
                       {.success = [period, record, dialog = dialog_](const Value& content) {
                         // A dialog already closed is skipped; the award is still shown and
                         // marked.
                         if (const auto open = dialog.lock()) open->close();
                         CAwardShow::show(DropList(content["drop"]));
                         record->markTaken(period);
                         // This state is the login data, not the number checked above. It may be
                         // null, and then only the record keeps the mark. It is set before the
                         // port's panel is asked to refresh its effect.
                         const auto& state = LoginDataManger::getInstance().data();
                         if (state)
                           (period == MoneyTopRecord::kYesterday ? state->top_reward : state->top_week_reward) = 1;
                         // The port's rank button keeps its effect while the other reward still waits.
                         if (const auto& left = VoyageMainScene::getInstance().lfPanel()) left->showRewardEffect();
                       }});
}
