/*
 * Runs the event clock and the two inspire buttons. One PCountdown drives both clocks: tickTime()
 * writes the event time and then steps the normal button's cool-down, so the cool-down moves only
 * with the event clock. A press passes through inspire(), which asks for the price, offer(), which
 * has the player confirm it, and inspired(), which redraws from the answer.
 */
#include "view/scene/worldboss/TopLeftPanel.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/display/Shape.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/WorldBossScene.h"

namespace {

constexpr uint32_t kClockColor = 0x10FEC4, kBalanceColor = 0xE60000, kInspireColor = 0xE0CCA2;
constexpr uint32_t kInspireLine = 42000, kNoneLeft = 42005, kSuperPrice = 42006, kInspiredText = 42007,
                   kNormalPrice = 42008;
constexpr Point kTimeCaptionAt{20, 20};
constexpr Point kTimeAt{185, 22};
constexpr Point kSocialAt{25, 56};
constexpr Point kGoldAt{25, 98};
constexpr Point kNormalAt{20, 142};
constexpr Point kSuperAt{160, 142};
constexpr Size kButton{130, 56};
constexpr Point kPlateAt{15, 208};
constexpr Point kInspireTextAt{30, 216};
// The text starts 15 in from the plate's left edge, so the span below comes to 280 - 30 = 250.
constexpr double kPlateWidth = 280;
// The line keeps the margin on the plate's right that it has on its left, set smaller where it is longer.
constexpr double kInspireTextSpan = kPlateWidth - 2 * (kInspireTextAt.x - kPlateAt.x);

}  // namespace

TopLeftPanel::TopLeftPanel() : RSprite(true) {
  auto& sheet = WorldBossScene::getInstance().bigImages();
  addPicture(kTimeCaptionAt, sheet, "活动剩余时间");
  timeLeft_ = addLabel(kTimeAt, RTools::secToClockStr2(0), {.color = kClockColor, .size = 24, .bold = true});
  // The red balances stand on the dark night: the pale glow lifts them off it and keeps their colour.
  add<RUserAssetsTF>(UserDataManager::TYPE_SOCIAL, kBalanceColor, kSocialAt.x, kSocialAt.y)
      ->setOutline(RFilter::GLOW_PALE);
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kBalanceColor, kGoldAt.x, kGoldAt.y)->setOutline(RFilter::GLOW_PALE);
  normal_ = addAt<PBmpButton>(kNormalAt, sheet, "鼓舞", [this] { inspire(kNormal); });
  addAt<PBmpButton>(kSuperAt, sheet, "至尊鼓舞", [this] { inspire(kSuper); });
  addPicture(kPlateAt, sheet, "攻击底");
  inspireText_ = addLabel(kInspireTextAt, "", {.color = kInspireColor, .size = 22, .width = kInspireTextSpan});
  // Covers the normal button at the same place and size while it cools down.
  coolDown_ = addAt<RSprite>(kNormalAt);
  coolDown_->add<Shape>(Rect{0, 0, kButton.width, kButton.height}, 0x000000, 0.7);
  coolDown_->addPicture({0, 2}, sheet, "冷却时间");
  coolDownClock_ = coolDown_->addLabel(
      {0, 26}, "",
      {.color = kClockColor, .size = 24, .bold = true, .width = kButton.width, .align = TextAlign::Center});
  coolDown_->setVisible(false);
}

void TopLeftPanel::updateTime(int seconds) {
  // The countdown clears countDown_ when it ends, so a later call makes a new one; while it runs,
  // only its time is changed.
  if (!countDown_) {
    countDown_ = make<PCountdown>(
        *this, seconds, nullptr, [this] { countDown_ = nullptr; }, [this](int left) { tickTime(left); });
  }
  countDown_->setTime(seconds);
  // Shows the new time without waiting for a tick.
  tickTime(seconds);
}

void TopLeftPanel::tickTime(int seconds) {
  timeLeft_->setHtml(RTools::secToClockStr2(seconds));
  coolDownStep();
}

void TopLeftPanel::coolDownStep() {
  // Drawing comes before the subtraction, so the step that finds 0 is the one that enables the
  // button. From 2 the steps draw 2, 1 and 0 and leave -1, at which later steps stop.
  if (guwuCD_ < 0) return;
  showCoolDown();
  --guwuCD_;
}

void TopLeftPanel::showCoolDown() {
  coolDownClock_->setHtml(RTools::secToClockStr2(guwuCD_));
  // Button and cover are opposites: above 0 the cover shows and the button is off, at 0 or below
  // the reverse.
  normal_->setEnabled(guwuCD_ <= 0);
  coolDown_->setVisible(guwuCD_ > 0);
}

void TopLeftPanel::updateGuWuCD(int seconds) {
  guwuCD_ = seconds;
  showCoolDown();
}

void TopLeftPanel::updateGuwu(int leaveNum, const std::string& attackAdd) {
  // Kept for inspire(), which turns a press away without a request once none are left.
  inspireLeave_ = leaveNum;
  inspireText_->setHtml(Lan::t(kInspireLine, "#ffea00", leaveNum, "#ffea00", attackAdd));
}

void TopLeftPanel::inspire(int type) {
  if (inspireLeave_ <= 0) return RAlert::floatMsg(Lan::t(kNoneLeft));
  RCircleLoading::send(SERVICE_ALERT_INSPIRE, {playerId(), type},
                       {.success = guard([this](const Value& content) { offer(content); })});
}

void TopLeftPanel::offer(const Value& content) {
  // The price is the server's answer to this press, so it is read here and not stored in the
  // panel.
  const int cost = content["cost_gold"].toInt();
  const auto go = [this](int type) {
    return guard([this, type] {
      // Only the redraw goes through guard(): the balance and the message use no member of the
      // panel, while inspired() does.
      RCircleLoading::send(
          SERVICE_INSPIRE, {playerId(), type},
          {.success = [redraw = guard([this](const Value& answer) { inspired(answer); })](const Value& answer) {
            auto& player = UserDataManager::getInstance();
            const double balance = answer["gold_balance"].toNumber();
            // gold_balance holds the balance of whichever currency was spent, and the answer's
            // type tells which: kNormal stores it as TYPE_SOCIAL, another type as TYPE_GOLD.
            player.updateSingle(
                answer["type"].toInt() == kNormal ? UserDataManager::TYPE_SOCIAL : UserDataManager::TYPE_GOLD, balance);
            RAlert::floatMsg(Lan::t(kInspiredText, answer["add_attack"].toString()));
            redraw(answer);
          }});
    });
  };
  // The type in the answer, not the button pressed, picks the dialog, and the type sent on
  // confirming goes with that dialog.
  if (content["type"].toInt() == kNormal) {
    RAlert::show(Lan::t(kNormalPrice, cost), {.onOk = go(kNormal), .cancel = true, .key = kNormalKey});
  } else {
    RAlert::showGold(Lan::t(kSuperPrice), cost, go(kSuper), kSuperKey);
  }
}

void TopLeftPanel::inspired(const Value& content) {
  // Only the normal kind sets a cool-down; after the other kind a running one goes on unchanged.
  if (content["type"].toInt() == kNormal) updateGuWuCD(content["o_inspire_cd"].toInt());
  // The server's number gets its percent sign here, so 15 is shown as 15%.
  updateGuwu(content["inspire_num_balance"].toInt(), content["total_bonus_attack"].toString() + "%");
}

void TopLeftPanel::dispose() {
  RSprite::dispose();
  guwuCD_ = 0;
  inspireLeave_ = 0;
  countDown_ = nullptr;
  timeLeft_ = nullptr;
  normal_ = nullptr;
  inspireText_ = nullptr;
  coolDown_ = nullptr;
  coolDownClock_ = nullptr;
}
