/*
 * Runs a support dialog from choice to booking. A derived constructor adds the chooser, then its
 * rows, and opens the panel last; the chooser stores the amount and lets the dialog refresh its
 * figure. OK passes through confirm, which stops an empty choice, to the derived send. The answer
 * then changes the player's stock and the round's shared data by what the server charged, and an
 * event tells the views to redraw.
 */
#include "view/scene/fwqWarScene/bet/BetSupportAlerts.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/tb/activity/ServerPkEffectTb.h"
#include "server/PHPServer_PK_Server.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/bet/BetNpcHead.h"
#include "view/scene/fwqWarScene/bet/FwqWarBetScene.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBet.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBetNpc.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"

namespace {

constexpr int kNothingChosenText = 90017, kBetHintText = 90018;
constexpr int kBetText = 90010, kFlowersText = 90012, kEggsText = 90013;
constexpr double kLabelX = 240, kValueGap = 50, kRowStep = 44;
constexpr Point kHeadAt{40, 110};
// The widest the head's name plate may grow about the portrait's middle: to 8 pixels from the left of the content,
// which keeps it clear of the rows on the right as well.
constexpr double kHeadRoom = 2 * (kHeadAt.x + BetNpcHead::kWidth / 2) - 16;

// The title, button and chooser names are joined to the prefix, as "alert/xiazhu/" and "下注标题" make
// "alert/xiazhu/下注标题"; the unit icon's name is used without it.
const BetSupportKind kBet{"fwqWarBet_xiazhu", {735, 550},   "alert/xiazhu/", "下注标题", "下注",
                          "下注数量字",       "icon_silver"};
const BetSupportKind kEggs{"fwqWarBet_eggs", {710, 500},   "alert/eggFlower/", "扔蛋标题",
                           "扔蛋",           "扔蛋数量字", "icon_egg"};
const BetSupportKind kFlowers{"fwqWarBet_flowers", {710, 500},   "alert/eggFlower/", "献花标题", "献花",
                              "献花数量字",        "icon_flower"};

FwqWarBetScene& scene() { return FwqWarBetScene::getInstance(); }
const Ref<CBigImages>& sheet() { return FwqWarBetScene::getInstance().bigImages; }
// May be null, so callers check it before use.
const Ref<InfoFwqWarMy>& me() { return FWQwarScene::getInstance().infoFwqWarMy; }

// The answer is booked even when the dialog or the scene has gone: the server has taken the amount.
void sendSupport(const char* command, int uid, Value::List amounts, std::function<void(const Value&)> settle) {
  // Without the player's entry there is no sid or pt to send, so this returns before the loading
  // circle is shown.
  const auto& player = me();
  if (!player) return;
  // The order matters to the server: the player's sid and pt, the contestant's uid, then the
  // amounts, one for a bet and two for flowers and eggs.
  Value::List args{player->sid, player->pt, uid};
  for (Value& each : amounts) args.push_back(std::move(each));
  RCircleLoading::show();
  // Either outcome closes the circle shown above. As the dialog may be gone by then, `settle` must
  // own what it uses and not capture the dialog.
  PHPServer_PK_Server::getInstance().sendData(command, args,
                                              {.success =
                                                   [settle = std::move(settle)](const Value& content) {
                                                     RCircleLoading::close();
                                                     settle(content);
                                                   },
                                               .noticeError = [] { RCircleLoading::close(); }});
}

}  // namespace

// The kind is held by reference and so must outlive the dialog, as the constants above do. The
// record may be null; confirm then refuses to send.
BetSupportAlert::BetSupportAlert(Ref<InfoFwqWarBetNpc> record, const BetSupportKind& kind)
    : RSprite(true), record_(std::move(record)), kind_(kind) {}

void BetSupportAlert::addChooser(double highest) {
  // A stock or quota below zero gives a range of 0 to 0. The amount is stored before chosenChanged
  // is called, because the overrides read it from there.
  chooser_ = addAt<LfRtSeletPanel>({40, 0}, 0, std::max(0.0, highest), [this](double value) {
    chosen_ = value;
    chosenChanged();
  });
  if (sheet()) chooser_->setImgTips(sheet()->getBitmapData(kind_.prefix + kind_.chooserIcon));
  const auto head = addAt<BetNpcHead>(kHeadAt, kHeadRoom);
  if (record_) head->update(record_->name, record_->icon, record_->level);
}

// With a label picture 100 wide the icon goes to 240 + 100 + 10 = 350 and the value to 390;
// without an icon the value itself goes to 350. A label picture that is missing counts as 80 wide.
Point BetSupportAlert::addRow(double y, const std::string& label, const std::string& icon) {
  const auto picture = addPicture({kLabelX, y}, sheet(), kind_.prefix + label);
  double x = kLabelX + (picture ? picture->width() : 80) + 10;
  if (!icon.empty()) {
    addPicture({x, y}, sheet(), icon);
    x += kValueGap - 10;
  }
  return {x, y};
}

void BetSupportAlert::open() {
  setPosition(20, 70);
  // Created closed, so that the buttons and the title get their pictures before autoShow puts the
  // panel up.
  const auto dialog =
      PAlertPanel::showMyPanel(kind_.type, this, kind_.size.width, kind_.size.height,
                               {.ok = true, .onOk = [this] { confirm(); }, .cancel = true, .open = false});
  // The button's three pictures share this name and differ in the digit at its end.
  const std::string ok = kind_.prefix + kind_.ok;
  if (const auto& images = sheet()) {
    dialog->setBtnOKBitmapData(images->getBitmapData(ok + "1"), images->getBitmapData(ok + "2"),
                               images->getBitmapData(ok + "3"), {-40, 0});
    dialog->setTitle(images->getBitmap(kind_.prefix + kind_.title));
  }
  dialog->setBtnCancelURL(StatePaths::numbered("assets/images/button/btn_big_cancel", ".png"), {40, 0});
  dialog->autoShow();
}

// Guards every send: past this point the amount is above 0 and the record is not null, so the
// overrides use both unchecked.
void BetSupportAlert::confirm() {
  if (chosen_ <= 0 || !record_) return RAlert::floatMsg(Lan::t(kNothingChosenText));
  send();
}

// The smaller limit counts, in whole units: 125000 silver with a quota of 38000 gives 3.8, so 3. A
// quota below zero gives 0.
int BetXiazhuAlert::highest(double silver, double quotaLeft) {
  return std::max(0, static_cast<int>(std::floor(std::min(silver, quotaLeft) / kUnit)));
}

BetXiazhuAlert::BetXiazhuAlert(Ref<InfoFwqWarBetNpc> record) : BetSupportAlert(std::move(record), kBet) {
  const auto& bets = scene().infoBet;
  const double silver = UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER);
  // No round data means no quota, so the chooser stays at 0 and nothing can be bet.
  const double quota = bets ? bets->lastSilver : 0;
  addChooser(highest(silver, quota));
  const int uid = record_ ? record_->uid : 0;
  double y = 96;
  // The hint has two lines' room above the first row; a longer one is set smaller to keep to it.
  constexpr double kHintRoom = kRowStep + 24;
  addLabel({kLabelX, y}, Lan::t(kBetHintText),
           {.color = 0x530E06, .size = 22, .width = 420, .wrap = true, .height = kHintRoom - 4});
  y += kHintRoom;
  Point at = addRow(y, "我下注", "icon_silver");
  addLabel(at, bets ? RTools::numToWanYi(bets->getGuessSilver(uid), 0, 0, 2) : "0", {.color = 0xE60000, .size = 22});
  y += kRowStep;
  const auto hint =
      addPicture({kLabelX, y}, sheet(), kind_.prefix + (bets && bets->isChampion(uid) ? "小提示字2" : "小提示字1"));
  addLabel({kLabelX + (hint ? hint->width() : 120) + 8, y}, bets ? bets->getGuessRate(uid) : "",
           {.color = 0xE60000, .size = 22});
  y += kRowStep;
  at = addRow(y, "本次下注", "icon_silver");
  // Starts at 0 and follows the chooser through chosenChanged; the quota and silver rows below
  // keep the amounts from when the dialog was built.
  stake_ = addAt<CBmpNumEasy>(at, 0, 2);
  y += kRowStep;
  at = addRow(y, "下注额度", "icon_silver");
  addAt<CBmpNumEasy>(at, quota, 0);
  y += kRowStep;
  at = addRow(y, "当前拥有", "icon_silver");
  addAt<CBmpNumEasy>(at, silver, 0);
  open();
}

// The chooser counts units, the row shows silver: 3 chosen reads 30000.
void BetXiazhuAlert::chosenChanged() { stake_->update(chosen_ * kUnit); }

void BetXiazhuAlert::send() {
  // A copy for the answer, which may come after the dialog and its member are gone.
  const Ref<InfoFwqWarBetNpc> record = record_;
  sendSupport(SERVER_GUESS, record->uid, {chosen_ * kUnit}, [record](const Value& content) {
    // What the server took is booked, not what was chosen, so the two may differ without upsetting
    // the totals.
    const double charged = content["cost_silver"].toNumber();
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SILVER, -charged);
    FwqWarBetScene& guessing = scene();
    if (guessing.infoBet) guessing.infoBet->setGuessSilverAdd(record->uid, charged);
    RAlert::floatMsg(Lan::t(kBetText));
    // Sent last, since listeners redraw from the data changed above.
    guessing.sendEvent(FwqWarBetScene::EVENT_GUESS, record);
  });
}

BetEggFlowerAlert::BetEggFlowerAlert(Ref<InfoFwqWarBetNpc> record, const BetSupportKind& kind, bool flowers)
    : BetSupportAlert(std::move(record), kind), flowers_(flowers) {
  const auto& player = me();
  const double stock = player ? (flowers ? player->flowers_num : player->eggs_num) : 0;
  addChooser(stock);
  const double count = record_ ? (flowers ? record_->flowers : record_->eggs) : 0;
  ServerPkEffectTb current;
  current.setNum(count);
  ServerPkEffectTb next;
  // The next tier is found by looking up the count at which the present one ends.
  next.setNum(current.end);
  // With no row for the present count, its end says nothing about a next tier; next is emptied,
  // and the row of what is still needed shows 0.
  if (!current.hasData) next = ServerPkEffectTb();
  const LabelStyle text{.color = 0x530E06, .size = 22, .width = 340};
  double y = 110;
  addLabel(addRow(y, "当前"), current.getMsg(flowers), text);
  y += kRowStep;
  addLabel(addRow(y, "下级"), next.getMsg(flowers), text);
  y += kRowStep;
  // Counted from the contestant's total, not the player's stock: a next tier from 500 with 320
  // given needs 180.
  addLabel(addRow(y, "还需", kind.unitIcon), next.hasData ? RTools::numToWanYi(next.start - count, 0, 0, 2) : "0",
           {.color = 0xE60000, .size = 22});
  y += kRowStep;
  spend_ = addAt<CBmpNumEasy>(addRow(y, "消耗", kind.unitIcon), 0, 2);
  y += kRowStep;
  addAt<CBmpNumEasy>(addRow(y, "剩余", kind.unitIcon), stock, 0);
  open();
}

void BetEggFlowerAlert::chosenChanged() { spend_->update(chosen_); }

void BetEggFlowerAlert::send() {
  const Ref<InfoFwqWarBetNpc> record = record_;
  const bool flowers = flowers_;
  // Flowers come first and eggs second, with 0 for the kind not given: 5 eggs are sent as 0, 5.
  Value::List amounts = flowers ? Value::List{chosen_, 0} : Value::List{0, chosen_};
  sendSupport(BetFlowersAlert::SERVER_SUPPORT, record->uid, std::move(amounts),
              [record, flowers](const Value& content) {
                FwqWarBetScene& guessing = scene();
                // Looked up again when the answer arrives, as the entry may have changed or gone
                // since sending.
                const auto& player = me();
                if (flowers) {
                  const double charged = content["cost_flowers"].toNumber();
                  if (player) player->flowers_num -= charged;
                  if (guessing.infoBet) guessing.infoBet->setFlowersAdd(record->uid, charged);
                  RAlert::floatMsg(Lan::t(kFlowersText));
                } else {
                  const double charged = content["cost_eggs"].toNumber();
                  if (player) player->eggs_num -= charged;
                  if (guessing.infoBet) guessing.infoBet->setEggsAdd(record->uid, charged);
                  RAlert::floatMsg(Lan::t(kEggsText));
                }
                guessing.sendEvent(FwqWarBetScene::EVENT_FLOWERS_EGGS, record);
              });
}

// The kind picks the pictures and the flag picks the counts, the amounts' order and the booking,
// so the two must agree.
BetEggsAlert::BetEggsAlert(Ref<InfoFwqWarBetNpc> record) : BetEggFlowerAlert(std::move(record), kEggs, false) {}

BetFlowersAlert::BetFlowersAlert(Ref<InfoFwqWarBetNpc> record) : BetEggFlowerAlert(std::move(record), kFlowers, true) {}
