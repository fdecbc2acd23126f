/*
 * Asks the server how long the player's protection lasts and shows one of two faces: buying when
 * none is left, or the log with a countdown and a bobbing background. The end of the countdown and
 * the closing of the buy panel each ask again, so the face follows the server's answer. The last
 * answer stays in answer_, which tap reads and the buy panel receives; the time left also goes to
 * MapShowScene.
 */
#include "view/scene/voyage/convoy/ConvoyButton.h"

#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/convoy/ConvoyBuyPanel.h"
#include "view/scene/voyage/convoy/ConvoyLogPanel.h"
#include "view/scene/voyage/map/MapShowScene.h"

namespace {

constexpr Point kTimeAt{10, 118};
constexpr Duration kBobTime = 2s;
constexpr double kBobShare = 0.03;
constexpr int kBobRepeats = 10001;
const LabelStyle kTimeStyle{.color = 0xFFEA00,
                            .size = 22,
                            .bold = true,
                            .width = 130,
                            .align = TextAlign::Center,
                            .outline = RFilter::BORDER_BLACK};

}  // namespace

ConvoyButton::ConvoyButton(const Ref<CBigImages>& sheet) : RSprite(true), sheet_(sheet) {
  background_ = addChild(sheet_->getNewBitmap("buttonBG"));
  buyFace_ = addAt<PBmpButton>({0, 0}, sheet_, "button");
  buyFace_->setMouseEnabled(false, InputOff::kShowOnly);  // The whole button answers.
  logFace_ = addChild(sheet_->getNewBitmap("convoyButton1"));
  // Both faces stay hidden until the first answer tells which one applies.
  buyFace_->setVisible(false);
  logFace_->setVisible(false);
  time_ = addLabel(kTimeAt, "", kTimeStyle);
  ask();
}

void ConvoyButton::ask() {
  PHPServer::getInstance().sendData(
      SHOW_STATION, {playerId()},
      {.success = guard([this](const Value& content) { callBack(SHOW_STATION, content); })});
}

void ConvoyButton::callBack(const std::string& command, const Value& content) {
  if (command != SHOW_STATION) return;
  // An answer can come while the last bobbing still runs. It is stopped and the background put
  // back to 0, so the next one starts from rest and an unprotected button does not stay shifted.
  bob_.cancel();
  background_->setY(0);
  answer_ = content["result"];
  const int left = answer_["protect_left_time"].toInt();
  const bool protectedNow = left != 0;
  buyFace_->setVisible(!protectedNow);
  logFace_->setVisible(protectedNow);
  if (protectedNow) {
    // A background 100 high moves 3 down and back, after a random delay of up to 1000 units of
    // Duration.
    bob_ = tween(
        background_, kBobTime, {.y = background_->height() * kBobShare},
        {.delay = Duration(RTools::random(0, 1000)), .ease = Ease::QuadInOut, .repeat = kBobRepeats, .yoyo = true});
    // The former countdown writes to the same label, so it has to go before a new one starts.
    if (countdown_) countdown_->dispose();
    countdown_ = PCountdown::askAgain(*this, left, time_, [this] { timeOutHandler(); });
  } else {
    time_->setText("");
  }
  MapShowScene::protect_left_time = left;
  // Clicks are heard from the first answer on, when answer_ has something to decide by. The flag
  // keeps later answers from adding a second handler, which would run tap twice for one click.
  if (!listening_) {
    listening_ = true;
    on(Mouse::kClick, [this] { tap(); });
  }
}

// Running out does not switch the faces by itself; the log face stays until the new answer
// arrives.
void ConvoyButton::timeOutHandler() {
  if (countdown_) countdown_->stop();
  time_->setText("");
  ask();
}

void ConvoyButton::tap() {
  if (answer_["protect_left_time"].toInt() != 0) {
    make<ConvoyLogPanel>(true);
    return;
  }
  // One buy panel at a time: buyPanel_ stays set until its close handler clears it.
  if (buyPanel_) return;
  buyPanel_ = make<ConvoyBuyPanel>();
  // Closing frees the slot for the next tap and asks again, because protection may have been
  // bought in the panel.
  buyPanel_->addCloseFun(guard([this] {
    if (buyPanel_) buyPanel_->dispose();
    buyPanel_ = nullptr;
    ask();
  }));
  buyPanel_->show(answer_);
}

void ConvoyButton::dispose() {
  if (buyPanel_) buyPanel_->dispose();
  RSprite::dispose();
  sheet_ = nullptr;
  answer_ = Value();
  background_ = nullptr;
  buyFace_ = nullptr;
  logFace_ = nullptr;
  time_ = nullptr;
  countdown_ = nullptr;
  buyPanel_ = nullptr;
  listening_ = false;
}
