/*
 * Lets the player pick one of the offered instances and reports the choice to the creator's
 * handler. The constructor lays out the cards and the bottom row once; draw() then fills them from
 * offer_ and runs again after each refresh that reaches the open dialog. Choosing a card either
 * creates the team directly or first goes through SecrectAlert, and both ways end in the same
 * closure.
 */
#include "view/scene/teamInstance/TeamLevelAlert.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/TeamInstanceTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/ItemInstanceLevel.h"
#include "view/scene/teamInstance/SecrectAlert.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr int kWidth = 915;
constexpr int kHeight = 605;
constexpr Point kHintAt{50, 62};
constexpr Point kCardsAt{45, 98};
constexpr double kCardPitch = 280;
constexpr double kBottomY = 536;
constexpr Point kRefreshAt{60, 0};
constexpr Point kPriceAt{230, 12};
constexpr Point kPasswordAt{640, 6};
constexpr int kTextHint = 2000036;
constexpr int kTextRefreshOffer = 2000023;
constexpr int kTextRefreshed = 2000024;
constexpr uint32_t kInk = 0x530E06;

}  // namespace

TeamLevelAlert::TeamLevelAlert(const Value& offer, CreateHandler onCreate)
    : RSprite(true), offer_(offer), onCreate_(std::move(onCreate)) {
  const auto& sheet = TeamInstanceScene::getInstance().bigImages();
  const auto exclamation = addPicture(kHintAt, sheet, "main/alert/叹号");
  addLabel(kHintAt + Point(exclamation->width() + 8, 2), Lan::t(kTextHint), {.color = kInk, .size = 20});
  for (int k = 0; k < kOffers; ++k) {
    // The cards start at x = 45, 325 and 605.
    cards_[k] = addAt<ItemInstanceLevel>(kCardsAt + Point(k * kCardPitch, 0),
                                         [this](const TeamInstanceTb& instance) { choose(instance); });
  }
  // One container for refresh, price and password box, so that draw() can hide them together.
  bottom_ = addAt<RSprite>({0, kBottomY}, true);
  // The paid and free buttons share one position; draw() shows exactly one of them.
  paid_ = bottom_->addAt<PBmpButton>(kRefreshAt, sheet, "main/alert/刷新", [this] { refreshPaid(); });
  free_ = bottom_->addAt<PBmpButton>(kRefreshAt, sheet, "main/alert/免费刷新", [this] { sendRefresh(); });
  price_ = bottom_->addAt<RSprite>(kPriceAt);
  price_->addImage({}, "assets/images/img/icon_gold_small.png");
  priceText_ = price_->addLabel({40, 2}, {}, {.color = kInk, .size = 22});
  password_ = bottom_->addAt<SCheckBox>(kPasswordAt, sheet->getBitmapData("main/alert/设置密码1"),
                                        sheet->getBitmapData("main/alert/设置密码2"));
  draw();
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("main/alert/创建队伍标题"));
  dialog->autoShow();
  dialog_ = dialog;
}

// Brings the whole dialog in line with offer_. A price below 1 means a free refresh.
void TeamLevelAlert::draw() {
  const int price = offer_["need_gold"].toInt();
  free_->setVisible(price < 1);
  paid_->setVisible(price >= 1);
  price_->setVisible(price >= 1);
  priceText_->setText(std::to_string(price));
  const Value& info = offer_["info"];
  int done = 0;
  for (int k = 1; k <= kOffers; ++k) {
    const auto& card = cards_[k - 1];
    // The server's keys count from 1 and cards_ from 0: "instance_1" and "instance_fight_1" belong
    // to cards_[0].
    card->setData(getTb<TeamInstanceTb>(info[concat("instance_", k)]));
    const bool open = info[concat("instance_fight_", k)].toInt() < 1;
    card->setEnterEnabled(open);
    done += open ? 0 : 1;
  }
  // Once all three instances are fought, there is nothing left to refresh or protect with a
  // password.
  bottom_->setVisible(done < kOffers);
}

// Creates the team at once, or opens the password dialog over this one when the box is ticked.
// Cancelling there creates nothing and leaves this dialog open.
void TeamLevelAlert::choose(const TeamInstanceTb& instance) {
  const int id = instance.id;
  const CreateHandler onCreate = onCreate_;
  const Weak<PAlertPanel> dialog = dialog_;
  // Captures copies and a weak panel instead of this, because it may run from SecrectAlert after
  // this dialog has gone; the lock then fails and the closing is skipped.
  const auto created = [onCreate, dialog, id](const std::string& password) {
    if (onCreate) onCreate(id, password);
    if (const auto open = dialog.lock()) open->forceClose();
  };
  if (!password_->selectedStauts()) return created({});
  make<SecrectAlert>(created);
}

void TeamLevelAlert::refreshPaid() {
  RAlert::showGold(Lan::t(kTextRefreshOffer), offer_["need_gold"].toInt(), guard([this] { sendRefresh(); }),
                   kRefreshKey);
}

void TeamLevelAlert::sendRefresh() {
  const auto redraw = guard([this](const Value& content) {
    // The sheet is null once the scene is disposed, and then the cards are not redrawn.
    if (!TeamInstanceScene::getInstance().bigImages()) return;
    // Replaces just the two fields draw() reads, so the next price and the fought marks come from
    // the same answer.
    offer_.set("info", content["info"]);
    offer_.set("need_gold", content["need_gold"]);
    draw();
  });
  // The gold is spent even when the dialog has closed meanwhile.
  RCircleLoading::send(SERVICE_REFRESH, {playerId()}, {.success = [redraw](const Value& content) {
                         RAlert::floatMsg(Lan::t(kTextRefreshed));
                         // The amount is an addition, hence the minus: a "cost_gold" of 20 changes
                         // the gold by -20.
                         UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD,
                                                                        -content["cost_gold"].toInt());
                         redraw(content);
                       }});
}

}  // namespace teamInstance
