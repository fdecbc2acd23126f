/*
 * Lets the player pick a count and shows the cost, the gold left and the souls for it. Each change
 * of the chooser goes through setCount, which keeps the labels in step. Confirming sends the count
 * and the grade, and the balances move only in settle, once the server has answered.
 */
#include "view/scene/recruit/alert/NowRecruitYjbsAlert.h"

#include "core/Lan.h"
#include "model/Wallet.h"
#include "platform/data/Numbers.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"

namespace {

constexpr int kWidth = 680;
constexpr int kHeight = 450;
constexpr int kTipText = 9034;

int gainText(int grade) { return grade == Soul::kBlue ? 9046 : grade == Soul::kPurple ? 9047 : 9043; }

void settle(int grade, const Value& content) {
  // An answer without results adds no souls and floats no text, but its cost_gold is still paid.
  if (!content["result"].empty()) {
    double souls = 0;
    for (const Value& win : content["result"]) souls += Soul::countIn(win, grade);
    Soul::add(grade, souls);
    SFloatTextEff::getInstance().addNormalFloat(concat(Lan::t(gainText(grade)), souls));
  }
  Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
}

}  // namespace

NowRecruitYjbsAlert::NowRecruitYjbsAlert(int grade, int price, int souls)
    : RSprite(true), grade_(grade), price_(price), souls_(souls), goldAtOpening_(UserDataManager::getInstance().gold) {
  if (!hallSheet()) return;
  cost_ = addAt<LfRtBotPanel>({220, 76}, LfRtBotPanel::kGold);
  tip_ = addLabel({60, 190}, "", HallStyle::kOnPaper);
  soulMark_ = addAt<RSprite>(tip_->position());
  soulMark_->addPicture({}, hallSheet(), HallStyle::soulDot(grade, Soul::kOrange));
  soulTotal_ = soulMark_->addAt<CBmpNumEasy>({40, 2}, 0, 2);
  // The labels above are made before the chooser, because its callback writes to them.
  addAt<LfRtSeletPanel>({40, 240}, 1, safeRatio(goldAtOpening_, price), [this](double count) {
    setCount(toInt(count));
  })->updateImgTipsURL("assets/images/img/comMax_continueNum.png");
  setCount(1);

  PAlertPanel::showMyPanel("recruit_yjbs_alert", this, kWidth, kHeight,
                           {.ok = true, .onOk = guard([this] { confirm(); }), .cancel = true})
      ->setTitle(hallSheet()->getBitmap("diag/title_bs"));
}

void NowRecruitYjbsAlert::setCount(int count) {
  count_ = count;
  // Both figures rest on the gold read at opening: with 1000 gold and a price of 300, a count of 3
  // shows 900 and 100.
  cost_->updateNum(price_ * count, goldAtOpening_ - price_ * count);
  soulTotal_->update(souls_ * count);
  tip_->setHtml(Lan::t(kTipText, count));
  // The sentence changes width with the count, so the mark is moved after the text is set.
  soulMark_->setX(tip_->bounds().right() + 6);
}

void NowRecruitYjbsAlert::confirm() const {
  // The handler holds the grade and not the dialog, so it can settle an answer that comes after
  // the dialog has gone.
  RCircleLoading::send(NowRecruitAction::SERVICE_ONEKEYWINRECRUIT, {playerId(), count_, grade_},
                       {.success = [grade = grade_](const Value& content) { settle(grade, content); }});
}
