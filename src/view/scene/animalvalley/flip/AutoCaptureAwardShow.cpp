/*
 * Plays search results over the valley, either as one card that slides in, turns and slides out,
 * or as a fan that enters from the left, settles and flies off upward. setUp builds the cards once
 * and hides them; show and showTwenty refill them, do nothing before setUp, and each hide the
 * other's cards. The fan's stages are chained by counting: the last landing starts the flight, and
 * the last card flown calls ended, which hides everything and tells the scene.
 */
#include "view/scene/animalvalley/flip/AutoCaptureAwardShow.h"

#include <algorithm>
#include <cmath>

#include "core/StageArea.h"
#include "platform/base/Random.h"
#include "platform/tween/Tween.h"
#include "ui/effects/RFlipCard.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/flip/FlipBack.h"

namespace {

constexpr double kSlide = 150, kFanMargin = 300, kFanLeft = 47, kApproach = 100, kFlyTop = -320;
constexpr Duration kSlideTime = 500ms, kShowFor = 1000ms, kArrive = 200ms, kArriveGap = 100ms, kSettle = 200ms,
                   kFly = 500ms;
constexpr double kFlyDelayLow = 0.1, kFlyDelayHigh = 1.1;

Duration seconds(double value) { return Duration(static_cast<int64_t>(std::lround(value * 1000))); }

}  // namespace

// Higher indexes stand further left. If kCards were 20 and the stage 1300 wide, the step would be
// 50, with index 0 at 47 + 21 * 50 = 1097 and index 19 at 147.
double AutoCaptureAwardShow::slotX(int index, double stageWidth) {
  const double step = (stageWidth - kFanMargin) / kCards;
  return std::floor(kFanLeft + (kCards + 1 - index) * step);
}

AutoCaptureAwardShow::Card AutoCaptureAwardShow::makeCard(const std::string& front) {
  const auto cover = sheet_->getNewBitmap(front);
  cover->centerOn({});
  const auto face = make<FlipBack>(sheet_);
  const auto card = make<RFlipCard>();
  card->front().addChild(cover);
  card->back().addChild(face);
  return {card, face};
}

void AutoCaptureAwardShow::setUp(Sprite& holder, double xPos, double yPos, Ref<CBigImages> sheet) {
  // The cards are appended to a list, so it has to be empty before building.
  dispose();  // What a valley left that was never shown.
  // It stays in the cover, so that it goes with the valley's tree.
  holder.addChild(*this);
  setVisible(false);
  holder_ = &holder;
  xPos_ = xPos;
  yPos_ = yPos;
  sheet_ = std::move(sheet);
  setMouseEnabled(false);
  single_ = makeCard("牌");
  addChild(single_.card);
  fan_ = add<RSprite>();
  fan_->setVisible(false);
  for (int i = 0; i < kCards; ++i) {
    cards_.push_back(makeCard("filp"));
    fan_->addChild(cards_.back().card);
    // Parked beyond the left edge, where the fan's entry starts.
    cards_.back().card->setPosition(-cards_.back().card->width() - 10, yPos_);
  }
}

void AutoCaptureAwardShow::show(const Value& result) {
  const auto holder = holder_.lock();
  if (!holder || !single_.card) return;
  holder->addChild(*this);
  setVisible(true);
  // Both the running slide and the pause must end, or an earlier show's pause would slide the new
  // card away.
  Tween::kill(*this);
  wait_.cancel();
  fan_->setVisible(false);
  single_.card->setVisible(true);
  single_.face->setDataList(result);
  setPosition(xPos_ - kSlide, yPos_);
  setAlpha(0);
  // Half a second in, one second shown, half a second out. The card turns to its result on
  // arrival, and back to its cover once faded out, ready for the next show.
  tween(*this, kSlideTime, {.x = xPos_, .alpha = 1}, {.onComplete = [this] {
    single_.card->setIsFront(false);
    wait_ = after(kShowFor, [this] {
      tween(*this, kSlideTime, {.x = xPos_ + kSlide, .alpha = 0},
            {.onComplete = [this] { single_.card->setIsFront(true); }});
    });
  }});
}

void AutoCaptureAwardShow::showTwenty(const Value& answer) {
  const auto holder = holder_.lock();
  if (!holder || !fan_) return;
  holder->addChild(*this);
  setVisible(true);
  Tween::kill(*this);
  single_.card->setVisible(false);
  setPosition(0, 0);
  setAlpha(1);
  fan_->setVisible(true);
  const Value& results = answer["drop_list"];
  // Results beyond the number of cards are not shown.
  const int total = std::min(kCards, static_cast<int>(results.size()));
  landed_ = flown_ = 0;
  // An empty batch still goes through ended, so the scene hears that it is over.
  if (total == 0) return ended();
  const double width = StageArea::shown().width;
  for (int i = 0; i < total; ++i) {
    Card& card = cards_[i];
    card.face->setDataList(results[i]);
    card.card->showFace(false);
    card.slot = slotX(i, width);
    // Splits 100 by the landings a full fan has from this card on: with 20 cards, 5 for the first,
    // 33 for the third from last and 100 for the last.
    card.settle = std::floor(100.0 / (kCards - i));
    card.card->setPosition(-card.card->width() - 10, yPos_);
    fan_->addChild(card.card);  // Later cards over earlier ones.
    // Stops 100 short of the slot and leaves the rest to landed; each card starts 100 ms after the
    // one before.
    tween(card.card, kArrive, {.x = card.slot - kApproach},
          {.delay = kArriveGap * i, .onComplete = [this, total] { landed(++landed_, total); }});
  }
}

// Each landing nudges all the cards landed so far, by their own settle, from where they stand at
// that moment.
void AutoCaptureAwardShow::landed(int count, int total) {
  for (int i = 0; i < count; ++i) {
    const auto& card = cards_[i].card;
    tween(card, kSettle, {.x = card->x() + cards_[i].settle});
  }
  if (count == total) flyOff(total);
}

void AutoCaptureAwardShow::flyOff(int total) {
  const double width = StageArea::shown().width;
  for (int i = 0; i < total; ++i) {
    const auto& card = cards_[i].card;
    const double x = std::floor(Random::real() * (width + 1));
    // Random delays make the order of finishing unknown, so the end is found by counting cards and
    // not by waiting for the last index.
    tween(card, kFly, {.x = x, .y = kFlyTop},
          {.delay = seconds(Random::between(kFlyDelayLow, kFlyDelayHigh)), .onComplete = [this, total] {
             if (++flown_ == total) ended();
           }});
  }
}

void AutoCaptureAwardShow::ended() {
  fan_->setVisible(false);
  for (auto& card : cards_) card.card->setPosition(-card.card->width() - 10, yPos_);
  setVisible(false);
  if (const auto holder = holder_.lock()) holder->setVisible(false);
  // Told last, when the cards are parked and both this show and its holder are hidden.
  AnimalValleyScene::getInstance().batchShown();
}

// Also run at the start of setUp, so it returns the members to their empty state; the null card
// and fan then make show and showTwenty return at once.
void AutoCaptureAwardShow::dispose() {
  wait_.cancel();
  RSprite::dispose();
  holder_ = nullptr;
  sheet_ = nullptr;
  single_ = {};
  fan_ = nullptr;
  cards_.clear();
  landed_ = flown_ = 0;
}
