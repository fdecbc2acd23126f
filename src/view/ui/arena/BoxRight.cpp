/*
 * Shows the challenges left, the clock to the next refresh and the opponents, and runs the two
 * purchases. bindData fills all of it from the standing. A refresh comes from the clock's end or
 * from a tap, and both meet in sendRefresh and refreshed, which restart the clock. Paid actions go
 * in two requests: one asks the price, the next is sent once the player agrees. Gold is booked
 * outside the guarded callbacks, and the drawing is done inside them.
 */
#include "view/ui/arena/BoxRight.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/arena/InfoArenaLogin.h"
#include "view/ui/arena/NpcList.h"

namespace {

constexpr int kRefreshQuestion = 16019, kBuyQuestion = 3003, kBought = 3004, kRefreshedText = 4019;
constexpr char kRefreshKey[] = "refresh_list_arena";
constexpr char kBuyKey[] = "buy_arena_num";
// The wait used when a refresh reply names no positive time.
constexpr int kRetrySeconds = 10;
constexpr char kNoTime[] = "00:00:00";

constexpr Point kLeaveAt{16, 14}, kNextAt{300, 14};
constexpr double kClockScale = 0.65;
constexpr Point kListAt{16, 58};
constexpr double kTipsY = 430;

// Gives the current number in red and the maximum in blue: 3 and 5 read 3/5.
std::string counterHtml(int current, int maximum) {
  return concat("<font color='#B90000'>", current, "</font>/<font color='#005a8d'>", maximum, "</font>");
}

}  // namespace

BoxRight::BoxRight() : RSprite(true) {
  ArenaUI& arena = ArenaUI::getInstance();
  addImage({}, "assets/images/ui/arenaUI/bg_rt");
  leave_ = addChild(arena.getB("new/leave_tips"), kLeaveAt);
  // The figures hold the place until bindData; the add button stands at a fixed 80 from the
  // label's left, so it does not move with the text.
  counter_ = addLabel({leave_->bounds().right() + 6, kLeaveAt.y}, counterHtml(20, 25),
                      {.color = 0x530E06, .size = 24, .bold = true});
  addAt<PSwfLoaderButton>(
      {counter_->x() + 80, kLeaveAt.y - 8},
      StatePaths{"assets/images/button/btn_add_up.png", "assets/images/button/btn_add_down.swf", ""},
      [this] { buyTapped(); });
  const auto next = addChild(arena.getB("new/next_tips"), kNextAt);
  clockDigits_ = addAt<CBmpNumEasy>({next->bounds().right() + 6, kNextAt.y + 4}, 0, 1);
  clockDigits_->update(std::string(kNoTime));
  // Text and scale are set before the refresh button is placed, because its position is taken from
  // the digits' bounds.
  clockDigits_->setScale(kClockScale, kClockScale);
  refresh_ = addAt<PBmpButton>({clockDigits_->bounds().right() + 8, kNextAt.y - 10}, arena.bigImages(), "new/btn_fresh",
                               [this] { refreshTapped(); });
  list_ = addAt<arena::NpcList>(kListAt);
  addChild(arena.getB("new/tips", kListAt.x, kTipsY));
}

void BoxRight::bindData(const Ref<InfoArenaLogin>& info) {
  if (!info) return;
  info_ = info;
  list_->update(info->pkList);
  updateNum(info->userArena.lastNum, info->userArena.maxNum);
  showRefreshButton(info->userArena.is_free > 0);
  startRefreshClock(info->userArena.fresh_lefttime);
}

void BoxRight::updateNum(int current, int maximum) { counter_->setHtml(counterHtml(current, maximum)); }

void BoxRight::showRefreshButton(bool free) {
  refresh_->updateBigImages(ArenaUI::getInstance().bigImages(), free ? "new/btn_free" : "new/btn_fresh");
}

void BoxRight::startRefreshClock(int seconds) {
  // Written at once, so the new time shows without waiting for the clock's first tick.
  clockDigits_->update(RTools::secToClockStr(seconds));
  if (!clock_) {
    // When the time runs out the clock itself asks for a free refresh, without a tap.
    clock_ = PCountdown::askAgain(
        *this, seconds, nullptr, [this] { sendRefresh(kFree); },
        [this](int left) { clockDigits_->update(RTools::secToClockStr(left)); });
    return;
  }
  clock_->setTime(seconds);
}

void BoxRight::refreshTapped() {
  if (!info_) return;
  // A free refresh is sent without a question. Otherwise the server is asked for the cost first,
  // and the paid request follows from the gold question.
  if (info_->userArena.is_free > 0) return sendRefresh(kFree);
  RCircleLoading::send(kRefreshCost, {playerId()},
                       {.success = guard([this](const Value& content) {
                          restBelowCounter(RAlert::showGold(Lan::t(kRefreshQuestion), content["gold_cost"].toInt(),
                                                            guard([this] { sendRefresh(kPaid); }), kRefreshKey));
                        })});
}

void BoxRight::sendRefresh(int type) {
  RCircleLoading::send(
      kRefresh, {playerId(), type},
      {.success = [redraw = guard([this](const Value& content) { refreshed(content); })](const Value& content) {
        // Booked for free and paid refreshes alike, and before the redraw, so the balance is right
        // even when this side has been disposed.
        UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
        redraw(content);
      }});
}

void BoxRight::refreshed(const Value& content) {
  const int next = content["refresh_time"].toInt();
  // A reply of 45 runs 45 seconds; 0 or less runs 10. Restarting at 0 would have the clock ask
  // again straight away.
  startRefreshClock(next > 0 ? next : kRetrySeconds);
  if (content["type"].toInt() == kFree) {
    // The free refresh is used up: the next tap must take the paid way, and the button changes its
    // picture to match.
    if (info_) info_->userArena.is_free = 0;
    showRefreshButton(false);
  }
  list_->update(content["opponents"]);
  RAlert::floatMsg(Lan::t(kRefreshedText));
}

void BoxRight::buyTapped() {
  // Until the first standing arrives a tap on the add button is ignored.
  if (!info_) return;
  RCircleLoading::send(kBuySnap, {playerId()},
                       {.success = guard([this](const Value& content) {
                          restBelowCounter(RAlert::showGold(
                              Lan::t(kBuyQuestion), content["gold"].toInt(),
                              [redraw = guard([this](int current, int max) { updateNum(current, max); })] {
                                // The same command as in ArenaUI::addLastOKFun, but the reply is
                                // handled here and does not pass through ArenaUI::callBack.
                                RCircleLoading::send(ArenaUI::kBuy, {playerId()},
                                                     {.success = [redraw](const Value& reply) {
                                                       const Value& res = reply["user_res"];
                                                       UserDataManager::getInstance().updateSingle(
                                                           UserDataManager::TYPE_GOLD, res["gold"].toNumber());
                                                       RAlert::floatMsg(Lan::t(kBought));
                                                       redraw(res["match_num"].toInt(), res["match_max"].toInt());
                                                     }});
                              },
                              kBuyKey));
                        })});
}

// A gold question's title, centred, would cut into the "Challenges left" plate, whose words then read as its own.
void BoxRight::restBelowCounter(const Ref<PAlertPanel>& dialog) {
  // Does nothing when no dialog came back or after dispose has cleared leave_.
  if (dialog && leave_) dialog->restBelow(*leave_);
}

void BoxRight::dispose() {
  // Stopped before the children go, since its ticks write to the digits and its end sends a
  // request.
  if (clock_) clock_->dispose();
  clock_ = nullptr;
  RSprite::dispose();
  info_ = nullptr;
  leave_ = nullptr;
}
