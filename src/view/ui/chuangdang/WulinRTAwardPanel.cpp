/*
 * Runs the award cards through a cycle driven by the boss's is_received. A won battle emits
 * EVENT_ITEM_UPDATE; after a pause the cards turn face down one by one, slide together and back,
 * and only then take touches. A pick asks the server for the award, clears is_received, lays the
 * award under the picked card and emits the same event, which turns the other cards up again.
 * turning_ and pause_ hold the running timers, so onceTurnFlips() can stop the cycle midway.
 */
#include "view/ui/chuangdang/WulinRTAwardPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/ui/chuangdang/EventManger.h"
#include "view/ui/chuangdang/ItemFlip.h"

namespace {

constexpr uint32_t kWonText = 31125;
constexpr uint32_t kAwardTakenText = 18008;

constexpr Point kMiddle{280, 225};
constexpr Size kPitch{255, 205};
constexpr Duration kReactionDelay = 500ms;
constexpr Duration kTurnInterval = 200ms;
constexpr Duration kShuffleDelay = 800ms;
constexpr Duration kShuffleTime = 500ms;  // Each way.
constexpr double kMaxTilt = 30;

Point placeOf(size_t card) {
  // The cards fill two columns and two rows about the middle; card / 2 is a whole-number division.
  // Card 0 lies at (152.5, 122.5), card 3 at (407.5, 327.5).
  return kMiddle + Point((card % 2 - 0.5) * kPitch.width, (card / 2 - 0.5) * kPitch.height);
}

// The drawn card is told and credited at once, as the other awards are: the silver shown is what the server booked.
void announce(const DropList& award) {
  const auto reward = award.empty() ? nullptr : RGetDropItem::getDropItem(award.front());
  if (reward) reward->credit();
  RAlert::floatMsg(reward ? Lan::t(kWonText, reward->name, award.front().num) : Lan::t(kAwardTakenText));
}

// A face turned up shows a name and an icon where the drawn card's message, told as the cards began to turn, may stand.
void keepMessagesClearOf(ItemFlip& turning) {
  turning.after(RFlipCard::kTurn, [] { SFloatTextEff::getInstance().keepClear(); });
}

}  // namespace

WulinRTAwardPanel::WulinRTAwardPanel(CBigImages& sheet) : RSprite(true) {
  addPicture({}, sheet, "bg_award");
  const auto caption = addPicture({}, sheet, "tips_flip");
  caption->setY(-caption->height());
  PAlertObject::keepTitlesClearOf(*caption);  // A fight's Rewards, left pending, over the cards' caption.
  for (auto& card : cards_) card = add<ItemFlip>(sheet);
  onceTurnFlips(false);

  on(ItemFlip::EVENT_GETAWARD, [this](Event& event) { pick(static_cast<ItemFlip&>(*event.target)); });
  listen(EventManger::getInstance(), WulinEvents::EVENT_ITEM_UPDATE, [this] {
    setMouseEvent(false, InputOff::kHeld);  // The cards still covered after a pick must not take a second one.
    pause_ = after(kReactionDelay, [this] { turnOneByOne(boss_->is_received); });
  });
}

void WulinRTAwardPanel::bindData(Ref<RoamingBoss> boss) {
  boss_ = std::move(boss);
  const DropList& awards = boss_->award_drop;
  // With fewer than four awards the cards left over are emptied, so none keeps the last boss's
  // award.
  for (size_t i = 0; i < cards_.size(); ++i)
    cards_[i]->setData(i < awards.size() ? std::optional(awards[i]) : std::nullopt);
  turnOneByOne(boss_->is_received);
}

void WulinRTAwardPanel::onceTurnFlips(bool faceDown) {
  turning_.cancel();
  pause_.cancel();
  for (size_t i = 0; i < cards_.size(); ++i) {
    // A tween left running would pull its card away from the place given next.
    Tween::kill(cards_[i]);
    cards_[i]->setPosition(placeOf(i));
    cards_[i]->setRotation(0);
    cards_[i]->resetFlip(faceDown);
  }
}

void WulinRTAwardPanel::turnOneByOne(bool faceDown) {
  setMouseEvent(false, InputOff::kHeld);
  const auto turnNext = [this, faceDown, next = size_t{0}]() mutable {
    // The covered side counts as the front here: true hides the award, false shows it.
    cards_[next]->setIsFront(faceDown);
    if (!faceDown) keepMessagesClearOf(*cards_[next]);
    if (++next < cards_.size()) return;
    if (!faceDown) return setMouseEvent(true);
    pause_ = after(kShuffleDelay, [this] { shuffle(); });
  };
  turning_ = every(kTurnInterval, turnNext, static_cast<int>(cards_.size()));
}

// The shuffle is for show: each card returns to its own place with its data unchanged.
void WulinRTAwardPanel::shuffle() {
  for (size_t i = 0; i < cards_.size(); ++i) {
    const auto moveBack = [this, i] {
      tween(cards_[i], kShuffleTime, {.x = placeOf(i).x, .y = placeOf(i).y, .rotation = 0},
            {.ease = Ease::CubicOut, .onComplete = [this] { setMouseEvent(true); }});
    };
    tween(cards_[i], kShuffleTime, {.x = kMiddle.x, .y = kMiddle.y, .rotation = Random::between(-kMaxTilt, kMaxTilt)},
          {.ease = Ease::CubicOut, .onComplete = moveBack});
  }
}

void WulinRTAwardPanel::pick(ItemFlip& card) {
  // The award is told and the boss updated whatever became of the panel, but the card is laid only
  // if the panel still shows that boss.
  const auto reveal = guard([this, &card, boss = boss_](const DropRecord& won) {
    if (boss == boss_) layWonAward(card, won);
  });
  const auto onAnswer = [reveal, boss = boss_](const Value& content) {
    const DropList award = content["award"];
    boss->is_received = false;
    announce(award);
    // The award goes under the card before the event that sets the cards turning up; is_received
    // is cleared earlier still, because the listeners read it.
    if (!award.empty()) reveal(award.front());
    EventManger::getInstance().emit(WulinEvents::EVENT_ITEM_UPDATE);
  };
  RCircleLoading::send("GuanqiaService.getOtherAward", {playerId(), boss_->npc_task_id}, {.success = onAnswer});
}

// The server chooses the award, so it changes places with what lay under the picked card.
void WulinRTAwardPanel::layWonAward(ItemFlip& picked, const DropRecord& won) {
  // If the picked card held A and the server drew C from another card, that card gets A and the
  // picked one C. former is a copy, taken before the picked card is overwritten.
  const auto former = picked.data();
  for (const auto& card : cards_) {
    if (card->data() && card->data()->id == won.id && card->data()->num == won.num) card->setData(former);
    card->setIsAward(card == &picked);
  }
  picked.setData(won);
  picked.setIsFront(false);
  keepMessagesClearOf(picked);
}
