/*
 * Shows the steward either as a hire button or as a board with a countdown and two guest counts.
 * initPanel() picks the state; for a running steward it asks the server, and statusAnswered()
 * builds the board or falls back to the button. Each tick rewrites the clock, each full minute
 * moves the counts on, and both are passed to the underway panel while that is open. The end of
 * the countdown, like a waiting award, calls giveGfitFun() on the scene. The two panels are held
 * weakly, so they may close on their own.
 */
#include "view/scene/newHotel/hotelSteward/HotelStewarButton.h"

#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/hotelSteward/HotelStewarTrusteeshipPanel.h"
#include "view/scene/newHotel/hotelSteward/HotelStewarTrusteeshipUnderwayPanel.h"

namespace newHotel {

namespace {

constexpr char kStatus[] = "InnService.getStewardStatus";
constexpr char kClearCd[] = "InnService.clearStewardCD";
constexpr char kStore[] = "dadian";
constexpr uint32_t kOfferPrivilegeText = 30004;
constexpr uint32_t kTimeText = 4022;
constexpr uint32_t kHandledText = 4030;
constexpr uint32_t kToHandleText = 4047;
constexpr uint32_t kGuestsWord = 4032;
constexpr uint32_t kNoAwardText = 4049;
constexpr uint32_t kSpeedUpText = 32008;
constexpr uint32_t kSpeedUpAfterText = 32009;

constexpr Size kBoardSize{290, 110};
constexpr Point kBoardFromButton{-170, -20};
constexpr Point kSpeedUpAt{220, 0};
constexpr Point kLineAt[] = {{10, 10}, {10, 40}, {10, 70}};
// stewardLine() writes the same 24 into its markup, so a change here alone leaves that size as it
// was.
constexpr double kLineSize = 24;
// With this gap the first line gets 220 - 10 - 4 = 206, while the other two have 290 - 20 = 270.
constexpr double kLineGap = 4;
// The room of each line: the first ends at the speed-up button, the others at the board's edge. A line that would
// overflow it is set smaller, and only that line.
constexpr double kLineRoom[] = {kSpeedUpAt.x - kLineAt[0].x - kLineGap, kBoardSize.width - 2 * kLineAt[1].x,
                                kBoardSize.width - 2 * kLineAt[2].x};

}  // namespace

// Joins a label in a fixed colour and a value in the given one into a single html line. The colour
// is passed with its #, as in "#10fec4".
std::string stewardLine(const std::string& label, const std::string& value, const std::string& color) {
  return concat("<font color='#d1c1a6' size='24'>", label, "</font><font color='", color, "' size='24'> ", value,
                "</font>");
}

HotelStewarButton::HotelStewarButton(bool mouse) : RSprite(mouse) {}

// hired_ belongs to the idle state, asked_ and tapped_ to the running one. Cancelling all three
// lets initPanel() move between states without knowing the last one.
void HotelStewarButton::stopListening() {
  hired_.cancel();
  asked_.cancel();
  tapped_.cancel();
}

// Releases the countdown and listeners of the previous state before entering the new one, so its
// events do not act on what is built next.
void HotelStewarButton::initPanel(int state) {
  countdown_ = nullptr;
  stopListening();
  if (state == kIdle) return showIdle();
  if (state == kRunning) {
    // What is on screen stays until the answer arrives, as only statusAnswered() swaps the button
    // and the board.
    PHPServer::getInstance().sendData(kStatus, {playerId()},
                                      {.success = guard([this](const Value& content) { statusAnswered(content); })});
    return;
  }
  if (state == kAwardWaiting) {
    NewHotelScene::getInstance().giveGfitFun();
    showIdle();
  }
}

void HotelStewarButton::showIdle() {
  // The board and the hire button are never kept together. Clearing board_ matters beyond that,
  // because statusAnswered() builds a new board only when it is null.
  if (board_) {
    board_->dispose();
    removeChild(board_);
    board_ = nullptr;
  }
  if (!hireButton_)
    hireButton_ = add<PBmpButton>(NewHotelScene::getInstance().getKey("1"), "steward", [this] { hire(); });
  NewHotelScene& scene = NewHotelScene::getInstance();
  scene.setTrusteeship(false);
  // Once the scene reports the change, the state is asked from the server again rather than
  // assumed to be running.
  hired_ = listen(scene, NewHotelScene::CHANGE_STEWARD_BUTTON, [this] { initPanel(kRunning); });
}

void HotelStewarButton::hire() {
  NewHotelScene& scene = NewHotelScene::getInstance();
  // Missing hotel information is treated like a missing privilege: the player is offered the
  // store, and no set-up panel opens.
  if (!scene._hotelInfo || !scene._hotelInfo->tequan_steward) {
    RAlert::confirm(Lan::t(kOfferPrivilegeText),
                    [] { Screens::open(kStore, Value::object({{"openTequanID", NewHotelScene::kStewardPrivilege}})); });
    return;
  }
  // An earlier set-up panel that is still open is discarded, so only the newest one remains.
  if (const auto open = setUp_.lock()) open->discard();
  const auto panel = make<HotelStewarTrusteeshipPanel>(true);
  panel->initPanel();
  panel->setPosition(0, 0);
  if (scene.view()) scene.view()->addChild(panel);
  setUp_ = panel;
}

void HotelStewarButton::clickBack(const Ref<DisplayObject>& cell) {
  if (const auto panel = setUp_.lock()) panel->clickBack(cell);
}

void HotelStewarButton::statusAnswered(const Value& content) {
  status_ = StewardStatus(content);
  // No time left means no steward at work, so the button is shown and no countdown starts.
  if (status_.left_time == 0) return showIdle();
  if (hireButton_) {
    hireButton_->dispose();
    removeChild(hireButton_);
    hireButton_ = nullptr;
  }
  // A board from an earlier answer is used again. The counts, the countdown and the two listeners
  // below are renewed each time, since initPanel() has dropped the old ones.
  if (!board_) {
    board_ = addAt<RSprite>(kBoardFromButton, true);
    board_->add<PGrid9BasicPanel>(kBoardSize.width, kBoardSize.height, 10, "assets/images/img/img_scale9_dark.png",
                                  "img_scale9_dark");
    const auto speed = board_->addAt<PSwfLoaderButton>(
        kSpeedUpAt, StatePaths{"assets/images/button/btn_cd1.png", "assets/images/button/btn_cd2.png"},
        [] { speedUp(false); });
    for (int i = 0; i < 3; ++i) {
      lines_[i] = board_->addLabel(kLineAt[i], {}, {.size = kLineSize, .bold = true, .width = kLineRoom[i]});
    }
    // The board's own taps open the running panel; the speed-up button's do not.
    listen(speed, Mouse::kClick, [](MouseEvent& event) { event.stopPropagation(); });
  }
  writeCounts();
  // Counts from one second less than the server gave: a left_time of 300 starts at 299.
  countdown_ = PCountdown::run(*this, status_.left_time - 1, nullptr, {}, [this](int left) { tick(left); });
  NewHotelScene& scene = NewHotelScene::getInstance();
  scene.setTrusteeship(true);
  asked_ = listen(scene, NewHotelScene::OPEN_UNDERWAY, [this] { openUnderway(); });
  tapped_ = listen(board_, Mouse::kClick, [this] { openUnderway(); });
}

void HotelStewarButton::tick(int left) {
  const std::string clock = RTools::secToClockStr(left);
  lines_[0]->setHtml(stewardLine(Lan::t(kTimeText), clock, "#10fec4"));
  const auto panel = underway_.lock();
  // The panel may outlive its window, so it is updated only while its _alert still exists.
  if (panel && panel->_alert.lock()) panel->updateTime(clock);
  // True once a minute: 120 seconds left ends in 00 and moves the counts on, 119 does not. No
  // request is made, so between answers the counts are worked out here. The last tick, at 0, also
  // counts a batch before the time-out below.
  if (clock.ends_with("00")) {
    status_.addBatch();
    writeCounts();
    if (panel && panel->_alert.lock()) panel->updateTxt(status_);
  }
  if (left <= 0) timeOutHandler();
}

void HotelStewarButton::writeCounts() {
  const std::string guests = Lan::t(kGuestsWord);
  lines_[1]->setHtml(stewardLine(Lan::t(kHandledText), concat(status_.passed_num, guests), "#abff32"));
  lines_[2]->setHtml(stewardLine(Lan::t(kToHandleText), concat(status_.stillToHandle(), guests), "#abff32"));
}

// Ends in the same call as the state with a waiting award. The line is checked first because it is
// null if no board was ever built.
void HotelStewarButton::timeOutHandler() {
  countdown_ = nullptr;
  if (lines_[0]) lines_[0]->setHtml(stewardLine(Lan::t(kTimeText), "00:00:00", "#10fec4"));
  if (const auto panel = underway_.lock(); panel && panel->_alert.lock()) panel->closeFun();
  NewHotelScene::getInstance().giveGfitFun();
}

void HotelStewarButton::openUnderway() {
  // The panel starts from the present status_, and tick() keeps it current through underway_.
  const auto panel = make<HotelStewarTrusteeshipUnderwayPanel>();
  panel->initPanle(status_);
  underway_ = panel;
}

// Uses one command twice: with 0 it asks the price, with 1 it does the speed-up. Nothing here
// belongs to a particular button, so the answers are handled even if the board has gone meanwhile.
void HotelStewarButton::speedUp(bool fromPanel) {
  PHPServer::getInstance().sendData(
      kClearCd, {playerId(), 0}, {.success = [fromPanel](const Value& price) {
        const int gold = price["cost_gold"].toInt();
        RAlert::showGoldNew({}, Lan::t(kSpeedUpText), Lan::t(kSpeedUpAfterText), gold, [fromPanel, gold] {
          // Gold equal to the price is enough: 50 against a price of 50 goes on to the second
          // request.
          if (UserDataManager::getInstance().gold < gold)
            return PHPServer::getInstance().showMsg(PHPServer::kNotEnoughGold);
          PHPServer::getInstance().sendData(kClearCd, {playerId(), 1}, {.success = [fromPanel](const Value& content) {
                                              // The amount paid is the one in the second answer,
                                              // not the price quoted before.
                                              Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
                                              NewHotelScene& scene = NewHotelScene::getInstance();
                                              const Value& record = content["change_info"];
                                              // An empty award is announced by a message only when
                                              // the request came from the underway panel. From the
                                              // board, the record goes to the scene in either
                                              // case.
                                              if (fromPanel && record["award"].empty()) {
                                                RAlert::show(Lan::t(kNoAwardText));
                                              } else {
                                                scene.updateChangeInfo(record);
                                              }
                                              if (fromPanel) HotelStewarTrusteeshipUnderwayPanel::closeShown();
                                              if (scene.isBuilt()) scene.initPanel();
                                            }});
        });
      }});
}

void HotelStewarButton::dispose() {
  countdown_ = nullptr;
  stopListening();
  // The set-up panel is a child of the scene's view, not of this sprite, so it has to be closed by
  // hand; the underway panel is closed through its own closeFun().
  if (const auto panel = setUp_.lock()) panel->dispose();
  if (const auto panel = underway_.lock()) panel->closeFun();
  board_ = nullptr;
  hireButton_ = nullptr;
  RSprite::dispose();
}

}  // namespace newHotel
