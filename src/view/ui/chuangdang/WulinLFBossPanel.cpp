/*
 * Shows one boss and runs a fight against it. The button starts a fight directly while fights are
 * left, and otherwise first asks the server for a gold price and the player for consent. The
 * server's answer is booked on the boss and the wallet, then the battle plays, and its end emits
 * EVENT_ITEM_UPDATE, which redraws this panel. The boss record is shared: is_received, set here by
 * a win, is what the button, the hint and the arrow go by. bindData() must come before any such
 * event, as showProgress() reads boss_.
 */
#include "view/ui/chuangdang/WulinLFBossPanel.h"

#include <algorithm>
#include <cmath>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/Wallet.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/story/NPCTaskTb.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/ui/chuangdang/BossLook.h"
#include "view/ui/chuangdang/ChuangdangChapter.h"
#include "view/ui/chuangdang/EventManger.h"
#include "view/ui/chuangdang/MoDot.h"
#include "view/ui/chuangdang/NpcRedBox.h"
#include "view/ui/chuangdang/RtArrow.h"

namespace {

constexpr uint32_t kFightsLeftText = 42022;
constexpr uint32_t kCostText = 42023;
constexpr uint32_t kGoldFightText = 42024;

constexpr Size kSize{343, 482};
constexpr double kMiddleX = kSize.width / 2;
constexpr double kFiguresY = 304;
constexpr double kCountX = 22;
constexpr double kCostX = 176;
constexpr double kFiguresGap = 8;
constexpr Point kButtonAt{86, 424};
constexpr Point kArrowAt{300, 200};
constexpr BossLook::Layout kLook{.rewardsY = 344, .rewardPitch = 75, .showsEmptySlots = false};
constexpr int kLowestNameGrade = 2;

// The answer gives physical as a cost but gold as a new balance, hence the two different calls.
// The floor keeps a fight bought with gold at 0 left from going to -1.
void payForFight(RoamingBoss& boss, const Value& answer) {
  Wallet::pay(UserDataManager::TYPE_PHYSICAL, answer["cost_physical"]);
  Wallet::setBalance(UserDataManager::TYPE_GOLD, answer["gold_balance"]);
  boss.pk_rest_times = std::max(0, boss.pk_rest_times - 1);
}

}  // namespace

WulinLFBossPanel::WulinLFBossPanel(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  addPicture({}, sheet_, "bg_tj")->setSize(kSize.width, kSize.height);
  chapter_ = addAt<ChuangdangChapter>({kMiddleX, 52}, 2);
  look_ = addAt<BossLook>({kMiddleX, 0}, *sheet_, kLook, false);
  count_ = addAt<MoDot>({kCountX, kFiguresY}, Lan::t(kFightsLeftText));
  cost_ = addAt<MoDot>({kCostX, kFiguresY}, Lan::t(kCostText), "{physical}2");
  button_ = addAt<PBmpButton>(kButtonAt, sheet_, "btn_capture",
                              [this] { boss_->pk_rest_times > 0 ? fight(boss_) : offerGoldFight(); });
  pickHint_ = addPicture({}, sheet_, "tips_warn");
  pickHint_->centerOn(button_->bounds().center());
  arrow_ = addAt<RtArrow>(kArrowAt);
  listen(EventManger::getInstance(), WulinEvents::EVENT_ITEM_UPDATE, [this] { showProgress(); });
}

void WulinLFBossPanel::bindData(Ref<RoamingBoss> boss) {
  boss_ = std::move(boss);
  showProgress();
  look_->showMarkAndRewards(*boss_);
  const auto stage = getTb<NPCTaskTb>(boss_->npc_task_id);
  if (!stage) return;
  chapter_->updateChapterID(stage->charpter_id);
  look_->bust().updateIConID(stage->icon_id);
  look_->bust().showLevel(stage->level);
  // Grades below 2 are raised: 0 and 1 give 2, while 4 stays 4.
  look_->bust().updateName(stage->name(), std::max(kLowestNameGrade, stage->color));
}

void WulinLFBossPanel::showProgress() {
  count_->updateCon(BossLook::countHtml(*boss_), ColorManager::TXT_COLOR_BLUE);
  layFigures();
  button_->updateBigImages(sheet_, boss_->pk_rest_times > 0 ? "btn_capture" : "btn_gold");
  // is_received holds from a won battle until a card is picked, so the button offers no new fight
  // while an award waits.
  button_->setVisible(!boss_->is_received);
  pickHint_->setVisible(boss_->is_received);
  boss_->is_received ? arrow_->show() : arrow_->hide();
}

// The fights left and the cost share a line: where either would reach the other or the card's edge, each takes a
// share of the line as long as it is, its label set smaller to keep to it.
void WulinLFBossPanel::layFigures() {
  // Side by side at full length, the count may be 146 long and the cost 145. With 200 and 150 the
  // line is 343 - 22 - 22 - 8 = 291: the count gets floor(291 * 200 / 350) = 166, and the cost 125
  // from x 196, ending at 321.
  const double count = count_->wholeWidth(), cost = cost_->wholeWidth();
  const double end = kSize.width - kCountX;
  if (kCountX + count + kFiguresGap <= kCostX && kCostX + cost <= end) {
    count_->fitTo(0);
    cost_->fitTo(0);
    cost_->setX(kCostX);
    return;
  }
  const double line = end - kCountX - kFiguresGap;
  const double countRoom = std::floor(line * count / (count + cost));
  count_->fitTo(countRoom);
  cost_->fitTo(line - countRoom);
  cost_->setX(kCountX + countRoom + kFiguresGap);
}

void WulinLFBossPanel::offerGoldFight() {
  // The boss is captured when the price is asked, so the fight paid for is against that one even
  // if the panel is bound to another meanwhile.
  const auto onAnswer = guard([this, boss = boss_](const Value& content) {
    RAlert::showGold(Lan::t(kGoldFightText), content["need_gold"].toInt(), guard([this, boss] { fight(boss); }),
                     "wulinGoldPk");
  });
  RCircleLoading::send("GuanqiaService.pkNeedGold", {playerId(), boss_->npc_task_id}, {.success = onAnswer});
}

void WulinLFBossPanel::fight(const Ref<RoamingBoss>& boss) {
  const auto show = guard([this, boss](const Value& reportId) { showBattle(boss, reportId); });
  // Only the battle is tied to the panel; the payment is booked even if the panel has gone before
  // the answer.
  const auto onAnswer = [boss, show](const Value& content) {
    payForFight(*boss, content);
    show(content["pk_id"]);
  };
  RCircleLoading::send("GuanqiaService.play", {playerId(), boss->npc_task_id}, {.success = onAnswer});
}

void WulinLFBossPanel::showBattle(const Ref<RoamingBoss>& boss, const Value& reportId) {
  showProgress();
  MiniPK::getInstance().show(Value::object({{"pkID", reportId}, {"type", "chuangDang"}, {"postData", boss->toValue()}}),
                             [boss](const Value& battle) {
                               // The flag is set first, since the listeners read it; a lost battle
                               // emits too and leaves it as it was.
                               if (battle["isWin"].toBool()) boss->is_received = true;
                               EventManger::getInstance().emit(WulinEvents::EVENT_ITEM_UPDATE);
                             });
}
