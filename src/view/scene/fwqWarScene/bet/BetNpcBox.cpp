/*
 * Builds the head, the value rows and the buttons once, then refills them for whatever record
 * update is given, null included. The buttons' dialogs and the click on the head take the record
 * held at that moment, so one box can serve pair after pair. Events from the scene and the hub
 * rewrite just the values that a support or an inspire can change, and only when they concern the
 * contestant in this box.
 */
#include "view/scene/fwqWarScene/bet/BetNpcBox.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Inspire_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/bet/BetNpcHead.h"
#include "view/scene/fwqWarScene/bet/BetSupportAlerts.h"
#include "view/scene/fwqWarScene/bet/FwqWarBetScene.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBet.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarBetNpc.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"

namespace {

constexpr int kLabelsText = 90009, kGoldsText = 90006;
constexpr double kRowsX = 30, kRowsY = 120, kRowStep = 34, kValueX = 150, kValueWidth = 160;
constexpr double kButtonsY = 382, kLabelGap = 6;

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

BetNpcBox::BetNpcBox(FwqWarBetScene& scene) : RSprite(true), scene_(scene) {
  const auto& sheet = scene.bigImages;
  const auto paper = addPicture({}, sheet, "纸底");
  head_ = addAt<BetNpcHead>({std::floor((paper->width() - BetNpcHead::kWidth) / 2), 14}, paper->width() - 2 * kRowsX);
  head_->on(Mouse::kClick, [this] {
    if (record_ && record_->uid != 0) hub().openCheckPlayer(record_->uid);
  });
  // One text holds all the labels, parted by "|". If it has fewer than seven, the rows left over
  // get an empty label and keep their value in place.
  const std::vector<std::string> labels = split(Lan::t(kLabelsText), "|");
  for (int row = 0; row < 7; ++row) {
    const double y = kRowsY + row * kRowStep;
    // A longer label is set smaller to end short of its value.
    addLabel({kRowsX, y}, row < static_cast<int>(labels.size()) ? labels[row] : std::string(),
             {.color = 0x9B825B, .size = 22, .width = kValueX - kRowsX - kLabelGap});
    values_[row] = addLabel({kValueX, y}, {}, {.color = 0x530E06, .size = 22, .width = kValueWidth});
  }
  bet_ = addAt<PBmpButton>({20, kButtonsY}, sheet, "下注", [this] { make<BetXiazhuAlert>(record_); });
  // Three buttons share this one spot, so update may show no more than one of them at a time.
  const Point right{paper->width() - 150, kButtonsY};
  eggs_ = addAt<PBmpButton>(right, sheet, "扔蛋", [this] { make<BetEggsAlert>(record_); });
  flowers_ = addAt<PBmpButton>(right, sheet, "献花", [this] { make<BetFlowersAlert>(record_); });
  inspire_ = addAt<PBmpButton>(right, sheet, "鼓舞", [] { make<FWQ_War_Inspire_Panel>(); });
  listen(scene, FwqWarBetScene::EVENT_FLOWERS_EGGS, [this] { supported(); });
  listen(scene, FwqWarBetScene::EVENT_GUESS, [this] { supported(); });
  listen(hub(), FWQwarScene::INSPITE_OVER, [this] { inspired(); });
  update(nullptr);
}

// A bet button needs an open round (status 1) and a seat with a uid; the spot beside it then goes
// to eggs for another server, inspire for the player's own entry, else flowers.
void BetNpcBox::update(Ref<InfoFwqWarBetNpc> record) {
  record_ = std::move(record);
  showValues();
  head_->setMouseEvent(record_ && record_->uid != 0, InputOff::kEmpty);  // An empty seat has nobody to look at.
  // Hidden before the early returns below, or a button of the record shown before would stay.
  for (const auto& button : {bet_, eggs_, flowers_, inspire_}) button->setVisible(false);
  const auto& bets = scene_.infoBet;
  if (!record_ || !bets || bets->status != 1 || record_->uid == 0) return;
  bet_->setVisible(true);
  const auto& me = hub().infoFwqWarMy;
  if (!bets->isOwnServer(record_->sid)) return eggs_->setVisible(true);
  if (me && record_->uid == me->sever_Uid) return inspire_->setVisible(true);
  flowers_->setVisible(true);
}

void BetNpcBox::showValues() {
  if (!record_) {
    for (const auto& value : values_) value->setText({});
    head_->update({}, 0, 0);
    return;
  }
  const InfoFwqWarBetNpc& r = *record_;
  head_->update(r.name, r.icon, r.level);
  values_[0]->setText(r.server);
  values_[1]->setText(std::to_string(r.level));
  values_[2]->setText(RTools::numToWanYi(r.power));
  values_[3]->setText(RTools::numToWanYi(r.flowers));
  values_[4]->setText(RTools::numToWanYi(r.eggs));
  values_[5]->setText(Lan::t(kGoldsText, static_cast<long long>(r.golds)));
  values_[6]->setText(RTools::numToWanYi(r.guess_silver));
}

// Both boxes hear each event, so the uid decides which one redraws. The counts are read from the
// record, which is why the dialogs book the answer before they send the event.
void BetNpcBox::supported() {
  if (!record_ || !scene_.dataEvent || scene_.dataEvent->uid != record_->uid) return;
  values_[3]->setText(RTools::numToWanYi(record_->flowers));
  values_[4]->setText(RTools::numToWanYi(record_->eggs));
  values_[6]->setText(RTools::numToWanYi(record_->guess_silver));
}

void BetNpcBox::inspired() {
  const auto& me = hub().infoFwqWarMy;
  if (!record_ || !me || record_->uid != me->sever_Uid) return;
  // Kept in the record too, so that the next showValues writes the new count and not the old one.
  record_->golds = me->golds();
  values_[5]->setText(Lan::t(kGoldsText, static_cast<long long>(record_->golds)));
}
