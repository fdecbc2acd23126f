/*
 * Runs the dice game with one guest by sending a request and then redrawing from the reply. The
 * constructor asks for the current state; the start button sends a throw, and the luck button a
 * paid one after a gold prompt. Replies pass through callback() to update(), which stores the
 * counts, sets or rolls the dice and starts a delay that ends in showResult(). A lit award tier
 * sends its own request to collect the silver. The dice keep the faces last shown, and update()
 * reads them to decide which dice roll.
 */
#include "view/scene/newHotel/dice/DicePanel.h"

#include "core/Lan.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/effects/RShake.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kGetDice[] = "InnService.getDice";
constexpr char kDice[] = "InnService.dice";
constexpr char kReceive[] = "InnService.receiveDice";
constexpr char kLuckKey[] = "dice_luck";
constexpr char kSound[] = "move_dice";
constexpr uint32_t kLuckText = 4008;

constexpr Duration kShakeTime = 0.6s;
constexpr double kShakeRate = 80;
constexpr int kShakeOffset = 20;
// Six dice stand at x = 120 + i * 110, so the last one is at 670.
constexpr double kDieGap = 110;
constexpr Point kDiceAt{120, 190};
constexpr Point kAwardsAt{40, 330};
constexpr double kAwardGap = 136;
constexpr Point kStartAt{360, 450};
constexpr Point kLuckAt{300, 450};
constexpr Point kLuckLabelAt{480, 462};
constexpr Point kLuckCountAt{620, 466};
constexpr Point kRuleAt{60, 70};
constexpr double kFlashRise = 90;
constexpr Duration kFlashIn = 0.5s;
constexpr Duration kFlashStays = 2s;
constexpr Duration kFlashOut = 0.3s;

// Puts the player's id in front, so a throw goes out as player, guest, luck. The panel is held
// weakly because the reply may come after it has closed.
void sendDice(Weak<DicePanel> panel, const std::string& command, Value::List args) {
  args.insert(args.begin(), playerId());
  PHPServer::getInstance().sendData(command, args, {.success = [panel](const std::string& name, const Value& content) {
                                      // Paid for even if the dialog has closed.
                                      if (content["cost_gold"].toInt() != 0)
                                        Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
                                      if (const auto open = panel.lock()) open->callback(name, content);
                                    }});
}

}  // namespace

// ---- One die.

DiceBox::DiceBox(DicePanel&) : RSprite(true) {
  addChild(NewHotelScene::getInstance().getB("img_dice_bg"));
  picture_ = add<Bitmap>();
  setNum(1);
}

// The rotation goes back to 0 before the size is read, so half is that of the upright face. Pivot
// and position are the same point, which makes the picture turn about its own centre without
// leaving its place in the box.
void DiceBox::showFace(int value, double degrees) {
  picture_->setRotation(0);
  picture_->setBitmapData(NewHotelScene::getInstance().getD(concat("img_diceBig_", value)));
  const double half = picture_->width() / 2;
  picture_->setPivot(half, picture_->height() / 2);
  picture_->setPosition(half, picture_->height() / 2);
  picture_->setRotation(degrees);
}

// Stops a running roll's face changes first, or the next frame would draw a random face over this
// one.
void DiceBox::setNum(int value) {
  frames_.cancel();
  face_ = value;
  showFace(value);
}

// Until stop() runs, getNum() still gives the face from before the roll; the random faces drawn
// meanwhile never reach face_.
void DiceBox::start(int value, Action onEnd) {
  ending_ = value;
  onEnd_ = std::move(onEnd);
  SoundManager::getInstance().playTexiaoSound(kSound, 0);
  frames_ = onFrame([this] { showFace(1 + Random::below(6), Random::below(360)); });
  RShake::shakeObj(*this, kShakeTime, kShakeRate, kShakeOffset, guard([this] { stop(); }), true);
}

void DiceBox::stop() {
  frames_.cancel();
  face_ = ending_;
  showFace(ending_);
  SoundManager::getInstance().clearTexiao(kSound);
  // The action is taken out of onEnd_ before it is called, so it runs once, and a new roll begun
  // inside it can store its own action without losing it.
  if (Action end = std::exchange(onEnd_, {})) end();
}

// ---- One award tier.

AwardBox::AwardBox(int position, int silver, int guestId) : RSprite(true), guestId_(guestId) {
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const std::string frame = position == 0 ? "btn_award_first" : "btn_award";
  button_ = add<RButton>(0, 0, [this] { NewHotelScene::sendAction(kReceive, {guestId_}); });
  button_->updateBitmapData(scene.getD(frame + "1"), scene.getD(frame + "2"), scene.getD(frame + "3"));
  const double width = button_->width();
  silverShown_ = add<CBmpNumEasy>(silver, 0);
  silverShown_->setPosition((width - silverShown_->width()) / 2, 70);
  silverOnTop_ = add<CBmpNumEasy>(silver, 7);
  silverOnTop_->setPosition((width - silverOnTop_->width()) / 2, 70);
  mark_ = add<RSprite>();
  mark_->addChild(scene.getB("img_dice_mark"));
  const auto tier = mark_->add<CBmpNumEasy>(position + 1, 1);
  tier->setPosition(14, 8);
  mark_->setPosition((width - 44) / 2, 10);
  flash_ = addChild(scene.getB("img_award_flash"));
  // The flash, digits and mark lie over the button, so they are kept from taking the mouse presses
  // meant for it.
  flash_->setMouseEnabled(false);
  silverShown_->setMouseEnabled(false);
  silverOnTop_->setMouseEnabled(false);
  mark_->setMouseEvent(false);
  setSelected(false);
}

// Lights or greys the tier; only a lit one can be pressed to collect.
void AwardBox::setSelected(bool selected) {
  selected_ = selected;
  button_->setEnabled(selected);
  setMouseEvent(selected, InputOff::kGreyed);
  mark_->setVisible(selected);
  // One copy at a time: the other, under or over it, would show through where their digits differ.
  silverOnTop_->setVisible(!selected);
  silverShown_->setVisible(selected);
  // Kills the tweens of an earlier selection first, since a fade still waiting in its delay would
  // otherwise hide the new flash too early.
  Tween::kill(flash_);
  flash_->setVisible(false);
  if (!selected) return;
  flash_->setVisible(true);
  flash_->setAlpha(0);
  flash_->setPosition((button_->width() - flash_->width()) / 2, 0);
  tween(flash_, kFlashIn, {.y = -kFlashRise, .alpha = 1});
  // Both tweens are started together: the flash rises 90 and appears within 0.5 s, stays until 2
  // s, and is gone at 2.3 s.
  tween(flash_, kFlashOut, {.autoAlpha = 0}, {.delay = kFlashStays});
}

// ---- The panel.

DicePanel::DicePanel(const Value& guest) : RSprite(true), guestId_(guest["id"].toInt()) {
  NewHotelScene& scene = NewHotelScene::getInstance();
  add<PSwfBitmap>(NewHotelScene::getURL("dice/img_bg"));
  addChild(scene.getB("img_dice_rule", kRuleAt.x, kRuleAt.y));
  const auto sheet = scene.getKey("dice");
  start_ = addAt<PBmpButton>(kStartAt, sheet, "btn_dice_start", [this] {
    // The luck button is blocked as the throw goes out; showResult() sets it again from the count
    // the server returns.
    luck_->setEnabled(false);
    send(0);
  });
  luck_ = addAt<PBmpButton>(kLuckAt, sheet, "btn_dice_luck", [this] { tryLuck(); });
  luckLabel_ = addChild(scene.getB("img_luck_left", kLuckLabelAt.x, kLuckLabelAt.y));
  luckCount_ = addAt<CBmpNumEasy>(kLuckCountAt, 0, 1);
  // The luck button, its label and its count stay hidden until a reply holds a thrown set of dice.
  showLuck(false);
  for (int i = 0; i < 6; ++i) {
    dice_[i] = addAt<DiceBox>({kDiceAt.x + i * kDieGap, kDiceAt.y}, *this);
  }
  sendDice(this, kGetDice, {guestId_});
}

void DicePanel::send(int luck) { sendDice(this, kDice, {guestId_, luck}); }

// The button stays disabled while the prompt is open. Cancelling enables it again; after a
// confirmation that is left to the reply.
void DicePanel::tryLuck() {
  luck_->setEnabled(false);
  RAlert::showGold(Lan::t(kLuckText), luckPrice_, guard([this] { send(1); }), kLuckKey,
                   {.onCancel = guard([this] { luck_->setEnabled(true); })});
}

void DicePanel::callback(const std::string& command, const Value& content) {
  if (command == kDice) {
    // The outer dice_info is the record of the game, the inner one the list of six faces.
    const std::vector<int> values = content["dice_info"]["dice_info"].toInts();
    if (values.size() == 6) {
      luck_->setEnabled(!std::ranges::all_of(values, [&](int value) { return value == values[0]; }));
    }
  }
  update(content);
}

void DicePanel::showLuck(bool shown) {
  luck_->setVisible(shown);
  luckLabel_->setVisible(shown);
  luckCount_->setVisible(shown);
}

void DicePanel::update(const Value& content) {
  // A new reply replaces the last one, so that one's delayed steps must not run against the new
  // counts.
  luckDelay_.cancel();
  resultDelay_.cancel();
  const Value& info = content["dice_info"];
  winCount_ = info["win_count"].toInt();
  luckPrice_ = info["need_gold"].toInt();
  luckLeft_ = info["luck_count"].toInt();
  luckCount_->update(luckLeft_);
  // The tiers are built once, from the first reply that brings silver_list. Its keys start at 1,
  // so p = 0 reads "1" and p = 5 reads "6".
  if (content.has("silver_list") && awards_.empty()) {
    for (int p = 0; p < 6; ++p) {
      awards_.push_back(addAt<AwardBox>({kAwardsAt.x + p * kAwardGap, kAwardsAt.y}, p,
                                        content["silver_list"][std::to_string(p + 1)].toInt(), guestId_));
    }
  }
  for (const auto& award : awards_) award->setSelected(false);
  const std::vector<int> values = info["dice_info"].toInts();
  // The presence of is_luck, not its value, marks a reply to a throw. Other replies set the dice
  // without rolling them.
  const bool rolls = content.has("is_luck");
  // Fewer than six faces means nothing has been thrown yet. Setting the dice to 6 also makes the
  // first throw roll all of them, since only a die showing 1 is held back.
  if (values.size() < 6) {
    for (const auto& die : dice_) die->setNum(6);
    showLuck(false);
    start_->setVisible(true);
    return;
  }
  start_->setVisible(false);
  if (rolls) {
    luckDelay_ = after(kResultDelay, [this] { showLuck(true); });
  } else {
    showLuck(true);
  }
  for (int i = 0; i < 6; ++i) {
    // A die already showing 1 keeps still in a throw and is just set to its value. With 1 4 1 6 2
    // 3 on the table, the first and third stay and the other four roll.
    if (rolls && dice_[i]->getNum() != 1) {
      dice_[i]->start(values[i]);
    } else {
      dice_[i]->setNum(values[i]);
    }
  }
  // The delay of 1.5 s outlasts the 0.6 s shake, so the tier lights about 0.9 s after the dice
  // settle.
  resultDelay_ = after(kResultDelay, [this] { showResult(); });
}

void DicePanel::showResult() {
  // winCount_ counts from 1, and 0 means no tier: 3 lights awards_[2]. The upper bound also covers
  // a reply that came before any tiers were built.
  if (winCount_ > 0 && winCount_ <= static_cast<int>(awards_.size())) awards_[winCount_ - 1]->setSelected(true);
  luck_->setEnabled(luckLeft_ != 0);
}

// The delayed steps use this panel directly, so they are cancelled before it goes. The rolling
// sound is cleared here as well, because a panel closed in mid-roll may not reach DiceBox::stop().
void DicePanel::dispose() {
  luckDelay_.cancel();
  resultDelay_.cancel();
  SoundManager::getInstance().clearTexiao(kSound);
  RSprite::dispose();
}

}  // namespace newHotel
