/*
 * Shows the player's escort record as figures and clocks, and his robbers as a row of reusable
 * heads. The constructor lays the frames from left to right; after that update() takes in each new
 * record: it rewrites the figures, replaces both countdowns, redraws the heads and then has the
 * road mark its carts again. type_, ended_ and load_ keep what the road asks for later. The finish
 * button first fetches a price, then asks for confirmation.
 */
#include "view/scene/yunbiao/Top.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/scroll/CWScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/yunbiao/NPCShow.h"
#include "view/scene/yunbiao/YunbiaoScene.h"

namespace yunbiao {
namespace {

constexpr uint32_t kFinishText = 29032;
constexpr double kDigitScale = 0.8;
constexpr double kGap = 6;
constexpr double kCooldownAt = 78, kWellInset = 8;
constexpr char kNoTime[] = "00:00";

YunbiaoScene& road() { return YunbiaoScene::getInstance(); }

// Each figure starts 8 px inside its frame's well, which holds the longest it shows: a clock of hours in the remaining
// time's, of minutes in the cooldown's and the departure's, five places of income.
Ref<CBmpNumEasy> digits(RSprite& frame, Point at, int style) {
  const auto number = frame.addAt<CBmpNumEasy>(at, 0, style);
  number->setScale(kDigitScale);
  return number;
}

}  // namespace

Top::Top() : RSprite(true) {
  const Ref<CBigImages> sheet = road().bigImage();
  double x = 0;
  // Puts a framed picture at x and moves x on past it, so the calls below must stay in the order
  // of the bar.
  const auto frame = [&](const char* name) {
    const auto holder = addAt<RSprite>({x, 0});
    const Ref<Bitmap> picture = holder->addPicture({}, sheet, name);
    x += picture->width() + kGap;
    return holder;
  };
  const auto counts = frame("被劫次数BG");
  robbed_ = digits(*counts, {90, 10}, 0);
  robbing_ = digits(*counts, {90, 34}, 0);
  const auto cooldownFrame = frame("打劫倒计时");
  cooldown_ = digits(*cooldownFrame, {kCooldownAt, 20}, 1);
  cooldownRoom_ = cooldownFrame->width() - kCooldownAt - kWellInset;
  const auto income = frame("信息BG");
  silver_ = digits(*income, {84, 10}, 0);
  credit_ = digits(*income, {84, 34}, 0);
  remaining_ = digits(*frame("剩余时间BG"), {74, 20}, 1);
  finishBtn_ = addAt<PBmpButton>({x, 0}, sheet, "立即完成按钮0", [this] { finishNow(); });
  // Shares the button's place at x; update() shows one of the two.
  departure_ = addPicture({x, 0}, sheet, "出发到几时");
  departureClock_ = digits(*this, {x + 90, 20}, 2);
  for (const auto& clock : {cooldown_, remaining_, departureClock_}) clock->update(kNoTime);
  // Until the first record of the player's escort, zeros and clocks at nought, and nothing to finish.
  for (const auto& count : {robbed_, robbing_, silver_, credit_}) count->update(0);
  finishBtn_->setVisible(false);
  departure_->setVisible(false);
  departureClock_->setVisible(false);
  // The heads stand in a strip as wide as the bar, which is dragged sideways when more robbed him than it holds: the
  // last of a long escort's robbers stood past the screen's edge, out of reach.
  heads_ = make<RSprite>(true);
  // Comes after the frames, since width() has to cover them for the strip to match the bar.
  addChild(make<CWScrollBar>(0, kHeadsBelow, width(), kHeadStep, heads_));
}

void Top::update(const Value& record) {
  if (record.isNull()) return;
  robbed_->update(record["hijack_me_num"].toInt());
  robbing_->update(record["hijack_num"].toInt());
  silver_->update(record["income"].toInt());
  credit_->update(record["income_credit"].toInt());
  type_ = record["type"].toInt();
  const int sec = record["sec"].toInt();
  load_ = {record["income"].toInt(), record["income_credit"].toInt()};
  // Type 2 waits for departure, so its sec runs to the start and does not mark an end. Only a
  // record sets this flag: the countdown reaching nought leaves it as it was.
  ended_ = type_ != 2 && sec <= 0;
  const bool waiting = type_ == 2;

  // The old countdown goes first, or two of them could write to the same digits.
  if (escortClock_) escortClock_->dispose();
  escortClock_ = nullptr;
  if (sec > 0) {
    remaining_->update(waiting ? kNoTime : RTools::secToClockStr2(sec));
    departure_->setVisible(waiting);
    departureClock_->setVisible(waiting);
    finishBtn_->setVisible(!waiting);
    finishBtn_->setEnabled(true);
    const Weak<CBmpNumEasy> clock = waiting ? departureClock_ : remaining_;
    escortClock_ = PCountdown::run(
        *this, sec, nullptr,
        [this, waiting] {
          // The time of departure has come: the list is fetched again to get the new state of the
          // escort.
          if (waiting) return road().getGoList();
          finishBtn_->setEnabled(false);
        },
        [clock](int left) {
          if (const auto shown = clock.lock()) shown->update(RTools::secToClockStr2(std::max(left, 0)));
        });
  } else {
    remaining_->update(kNoTime);
    departure_->setVisible(false);
    departureClock_->setVisible(false);
    finishBtn_->setVisible(true);
    // Nothing is running: the button stays in sight but disabled, so finishEnabled() gives false.
    finishBtn_->setEnabled(false);
  }

  if (cooldownClock_) cooldownClock_->dispose();
  cooldownClock_ = nullptr;
  cooldown_->update(kNoTime);
  if (const int cooldown = record["hijack_cd_time"].toInt(); cooldown > 0) {
    cooldownClock_ = PCountdown::run(*this, cooldown, nullptr, {}, [this](int left) {
      cooldown_->update(RTools::secToClockStr2(std::max(left, 0)));
      // The well is made for minutes: a cooldown of hours is set smaller to stay in it.
      cooldown_->setScale(kDigitScale);
      if (cooldown_->width() > cooldownRoom_) cooldown_->setScale(kDigitScale * cooldownRoom_ / cooldown_->width());
    });
  }
  drawHeads(record["events"]);
  // Must follow drawHeads(), which fills the pkNpc that the foe marks are read from.
  road().setKillChe();
}

void Top::drawHeads(const Value& events) {
  // Heads are hidden first and then reused from the front: after 5 robbers, a record with 3
  // rewrites heads 0 to 2 and leaves 3 and 4 hidden in list_.
  for (const auto& head : list_) head->setVisible(false);
  pkNpc.clear();
  int i = 0;
  for (const Value& event : events) {
    const int uid = event["uid"].toInt();
    pkNpc.push_back(uid);
    const std::string icon = concat("assets/images/icon/npc_icons/", event["icon_id"].toString(), ".png");
    const int level = event["level"].toInt();
    const std::string name = event["name"].toString();
    if (i < static_cast<int>(list_.size())) {
      list_[i]->update(icon, level, name, uid);
    } else {
      list_.push_back(heads_->addAt<NPCShow>({kHeadStep * i, 0}, icon, level, name, uid));
    }
    list_[i]->updateObj(event);
    list_[i]->setVisible(true);
    ++i;
  }
}

std::pair<int, int> Top::takeLoad() {
  if (!ended_) return {0, 0};
  ended_ = false;
  return std::exchange(load_, {0, 0});
}

bool Top::finishEnabled() const { return finishBtn_->visible() && finishBtn_->enabled(); }

void Top::finishNow() {
  PHPServer::getInstance().sendData(
      YunbiaoScene::BiaojuService_finishNeedGold, {playerId()},
      {.success = guard([this](const Value& content) {
         // Kept before the dialog opens, because YunbiaoScene::callBack() takes this amount off
         // the player's gold when the finish reply comes.
         finishPrice_ = content["need_gold"].toInt();
         RAlert::showGold(
             Lan::t(kFinishText), finishPrice_,
             [] { PHPServer::getInstance().sendData(YunbiaoScene::BiaojuService_finish, {playerId()}); }, kFinishKey);
       })});
}

void Top::dispose() {
  // The countdowns call into this bar, so they stop before it is torn down.
  if (escortClock_) escortClock_->dispose();
  if (cooldownClock_) cooldownClock_->dispose();
  RSprite::dispose();
  escortClock_ = cooldownClock_ = nullptr;
  list_.clear();
  heads_ = nullptr;
  pkNpc.clear();
}

}  // namespace yunbiao
