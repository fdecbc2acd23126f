/*
 * Lets the player pick one of the group's seats and place a guess on who becomes champion.
 * initItem() builds the scrolling seats and the attribute box once, with the scene's sheet already
 * loaded; update() then fills the seats from each record and picks the first taken one. A pick
 * goes through choose(), which asks the server for the player's attributes, and showInfo() writes
 * the reply into the box. The buttons act on selected_, and a guess is sent only after a
 * confirmation.
 */
#include "view/scene/huashanlj/Guess.h"

#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Graphics.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/head/CNPCHead2.h"
#include "ui/scroll/CardPress.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/scene/huashanlj/Head.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"
#include "view/scene/huashanlj/PlayerItem.h"
#include "view/scene/huashanlj/PlayerList.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace huashanlj {
namespace {

constexpr int kConfirmText = 5002;
// These two lists run in step: initItem() lays out word k beside value k, and showInfo() fills
// value k from field k. A change to one needs the same change in the other, and the loop in
// initItem() counts six.
constexpr const char* kFields[] = {"hp", "attack", "defense", "shenfa", "bone", "in_force"};
constexpr const char* kFieldWords[] = {"HP", "Attack", "Defence", "Agility", "Bone", "Inner force"};
constexpr char kNone[] = "---";
constexpr Size kBox{300, 420};
// A value ends at its column's right edge, and a long word before it, as Inner force, is set smaller to leave it room.
constexpr double kColumnPitch = 138, kValueEnd = 128, kWordWidth = 84;
// The rules keep this far from the seats' columns on either side, which the list drags under them.
constexpr double kRulesMargin = 10;

}  // namespace

Guess::Guess() : RSprite(true) {}

void Guess::initItem() {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  const Size shown = StageArea::shown();
  const auto content = make<RSprite>(true);
  content->graphics().fillRect({0, 0, shown.width, PlayerList::kContentHeight}, 0, 0);
  addChild(make<RVScrollBar>(0, 0, shown.width, shown.height - kTop, content, true));
  for (int n = 0; n < PlayerList::kSeats; ++n) {
    const auto seat = content->addChild(make<PlayerItem>(n));
    seat->setPosition(PlayerList::seatPlace(n, shown.width, seat->plateWidth()));
    // The seat already picked shows its attributes: a second tap on it asks for nothing again.
    bindCardPress(*seat, {}, [this, seat] {
      if (seat->uid > 0 && seat != selected_) choose(seat);
    });
    // Seats take no taps until update() finds a player in them.
    seat->setMouseEvent(false);
    seats_.push_back(seat);
  }

  const auto box = addAt<RSprite>({(shown.width - kBox.width) / 2, 20}, true);
  box->addChild(scene.getD("属性框"));
  head_ = box->addAt<CNPCHead2>({100, 14});
  name_ =
      box->addLabel({0, 120}, kNone, {.color = 0xFFEA00, .size = 22, .width = kBox.width, .align = TextAlign::Center});
  const auto lv = box->addChild(scene.getD("场次玩家姓名LV"), {110, 152});
  level_ = box->addAt<CBmpNumEasy>({lv->bounds().right() + 2, 152}, 0, 0);
  for (int k = 0; k < 6; ++k) {
    // Three rows in two columns: k = 4 falls in column 1, row 1, so x = 20 + 138 = 158 and y = 190
    // + 32 = 222, with its value ending at 158 + 128 = 286 inside the 300 wide box.
    const double x = 20 + kColumnPitch * (k / 3), y = 190 + 32 * (k % 3);
    box->addLabel({x, y}, kFieldWords[k], {.color = 0xFFF1D4, .size = 18, .width = kWordWidth});
    values_.push_back(
        box->addLabel({x + kValueEnd, y}, kNone, {.color = 0xFFEA00, .size = 18, .align = TextAlign::Right}));
  }
  box->addAt<PBmpButton>({10, 300}, scene.sheet(), "竞猜按钮00", [this] { guess(); });
  box->addAt<PBmpButton>({105, 300}, scene.sheet(), "查看详情按钮00", [this] { details(); });
  box->addAt<PBmpButton>({200, 300}, scene.sheet(), "退出按钮00",
                         [] { HuaShanLJScene::getInstance().showGuess(false); });
  const auto rules = addChild(scene.getD("竞猜规则"));
  // The rules are only ever shrunk, never enlarged. On a screen 1000 wide with plates of 150, 1000
  // - 2 * 160 = 680 is left, so rules 850 wide are scaled to 0.8.
  const double between = shown.width - 2 * (seats_.front()->plateWidth() + kRulesMargin);
  if (rules->width() > between) rules->setScale(between / rules->width());
  rules->setPosition((shown.width - rules->width()) / 2, box->y() + kBox.height);
}

void Guess::update(const Value& record) {
  for (const auto& seat : seats_) {
    seat->update(record["fighter"]);
    // An empty seat ignores a tap, so it takes none: a press on it drags the list.
    seat->setMouseEvent(seat->uid > 0, InputOff::kEmpty);
  }
  // The pick starts over with each record, at the first taken seat. If no seat is taken, selected_
  // stays what it was, possibly null or a seat now empty, which is why guess() and details() check
  // its uid.
  for (const auto& seat : seats_) {
    if (seat->uid > 0) return choose(seat);
  }
}

void Guess::choose(const Ref<PlayerItem>& seat) {
  // One seat is marked at a time, so the former one is cleared first.
  if (selected_) selected_->setSelect(false);
  selected_ = seat;
  seat->setSelect(true);
  // The box goes on showing the former values until the reply arrives.
  PHPServer::getInstance().sendData(kInfo, {playerId(), seat->uid},
                                    {.success = guard([this](const Value& content) { showInfo(content["info"]); })});
}

void Guess::showInfo(const Value& info) {
  name_->setText(info["user_npc_name"].toString());
  level_->update(info["level"].toInt());
  head_->update(concat("assets/images/icon/npc_icons/", info["icon_id"].toInt()));
  for (size_t k = 0; k < values_.size(); ++k) values_[k]->setText(info[kFields[k]].toString());
}

void Guess::guess() {
  // A seat that emptied since it was picked has nobody to guess on.
  if (!selected_ || selected_->uid <= 0) return;
  // The uid is copied for the confirmation, so OK places the guess on the player asked about even
  // if a new record changes the pick meanwhile. The handler does not touch this object.
  const int uid = selected_->uid;
  // The name is read back as plain text from the label and escaped again, as it goes into another
  // text.
  RAlert::forceShow(Lan::t(kConfirmText, escapeHtml(name_->text())),
                    {.onOk =
                         [uid] {
                           HuaShanLJScene& scene = HuaShanLJScene::getInstance();
                           const int group = scene.player() ? scene.player()->group : 0;
                           PHPServer::getInstance().sendData(
                               kGuess, {playerId(), group, uid}, {.success = [](const Value& content) {
                                 // The scene is looked up again when the reply comes: it may have
                                 // been disposed by then, and player() is null in that case.
                                 HuaShanLJScene& shown = HuaShanLJScene::getInstance();
                                 if (shown.player())
                                   shown.player()->setOP_uid(content["op_uid"].toInt(), content["group"].toInt());
                               }});
                           // The button goes off and the bracket returns at once, without waiting
                           // for the server's answer.
                           if (scene.head()) scene.head()->isGuess(false);
                           scene.showGuess(false);
                         },
                     .cancel = true});
}

void Guess::details() {
  if (selected_ && selected_->uid > 0) ShowPlayerMsg::open(selected_->uid);
}

}  // namespace huashanlj
