/*
 * Runs an exchange's result as two sets of slides, one after the other. Playing fills the bust and
 * the card, sends the scene's parts away and then brings the arrivers in; the button runs the same
 * moves backwards. The lock spans both directions: it opens when the arrivers have landed and
 * shuts at the first tap, so the button acts once per play. At least one leaver must be registered
 * before playing, because the end of the leavers' slide starts the arrivers'.
 */
#include "view/scene/exchangeDizi/view/ExchangeSuccessMovie.h"

#include "core/GameManager.h"
#include "platform/tween/Tween.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Display.h"
#include "view/scene/exchangeDizi/model/QiXiaInfo.h"
#include "view/scene/exchangeDizi/view/ResultQixiaSkillView.h"

namespace {

constexpr auto kLeaveTime = 1.5s;
constexpr auto kSlideTime = 0.5s;

constexpr Point kHeroStart{-420, -235};  // From the middle of the window's left edge.
constexpr Point kPlateAt{45, 372};
constexpr double kHeroShortfall = 50;  // Both travel about half the window's width.
constexpr double kResultExcess = 150;
constexpr double kResultRise = 220;
constexpr double kButtonRise = 90;

}  // namespace

ExchangeSuccessMovie::ExchangeSuccessMovie(const Ref<CBigImages>& sheet) : RSprite(true) {
  const Size window(GameManager::windowsWidth, GameManager::windowsHeight);
  const Point middle{window.width / 2, window.height / 2};
  // The faded parts must not take taps.
  addChild(RTools::getAlphaSprite(true, window.width, window.height));

  const auto hero = addAt<RSprite>(kHeroStart + Point(0, middle.y));
  bust_ = hero->add<PSwfBitmap>();
  hero->addPicture(kPlateAt, sheet, "result_img");
  // In a window 960 wide the hero travels 480 - 50 = 430, from x -420 to 10.
  addArriver(hero, {middle.x - kHeroShortfall, 0});

  result_ = addAt<ResultQixiaSkillView>({window.width, middle.y - kResultRise}, sheet);
  // The card starts at the right edge; in a window 960 wide it travels -630 and stops at x 330.
  addArriver(result_, {-middle.x - kResultExcess, 0});

  const auto button = add<PBmpButton>(sheet, "btn_qs", [this] { receive(); });
  button->setPosition(middle.x - button->width() / 2, window.height);
  addArriver(button, {0, -kButtonRise});
  setVisible(false);
}

ExchangeSuccessMovie::~ExchangeSuccessMovie() = default;

void ExchangeSuccessMovie::addLeaver(Ref<DisplayObject> part, Point travel) {
  // Home is the position at this call, so a part must already stand at its resting place.
  leavers_.push_back({part, part->position(), travel});
}

void ExchangeSuccessMovie::addArriver(Ref<DisplayObject> part, Point travel) {
  arrivers_.push_back({part, part->position(), travel});
}

void ExchangeSuccessMovie::play(const QiXiaInfo& offer) {
  bust_->update(offer.dizi->icon_id.empty() ? "" : offer.dizi->busts());
  result_->setData(offer);
  setVisible(true);
  locked_ = true;
  // The lock opens 2 seconds after the start: 1.5 for the leavers, then 0.5 for the arrivers.
  slide(leavers_, true, kLeaveTime, 0, [this] { slide(arrivers_, true, kSlideTime, 1, [this] { locked_ = false; }); });
}

void ExchangeSuccessMovie::receive() {
  if (std::exchange(locked_, true)) return;
  // The movie hides once its parts are home again, and just then the scene's parts come back. The
  // lock stays shut until the next play.
  slide(arrivers_, false, kSlideTime, 1, [this] {
    setVisible(false);
    slide(leavers_, false, kSlideTime, 1);
  });
}

void ExchangeSuccessMovie::slide(const std::vector<Move>& moves, bool away, Duration time, double alpha, Action then) {
  // The moves take equally long, so the last one's end stands for the whole set. An empty set
  // would never run the follow-up.
  for (const Move& move : moves) {
    const Point to = away ? move.home + move.travel : move.home;
    tween(move.part, time, {.x = to.x, .y = to.y, .autoAlpha = alpha},
          {.ease = Ease::ExpoOut, .onComplete = &move == &moves.back() ? then : Action()});
  }
}
