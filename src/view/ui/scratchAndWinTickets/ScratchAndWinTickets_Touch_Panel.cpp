/*
 * Draws a ticket's number and lays an erasable cover over it. The number is already in place
 * before the first stroke, so scratching only uncovers it. addSnow puts the cover on and starts
 * the pointer listeners, the first accepted press has the ticket registered, and touchSprRmove
 * then takes the outcome. coverOn_ tells whether the cover is in use, isSnow_ whether that first
 * press is still to come.
 */
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets_Touch_Panel.h"

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets.h"

namespace {

constexpr Point kDigitsAt{30, 40};
constexpr double kDigitPitch = 65;
constexpr auto kFade = 1s;

const Ref<CBigImages>& sheet() { return ScratchAndWinTickets::getInstance().bigImages(); }

}  // namespace

ScratchAndWinTickets_Touch_Panel::ScratchAndWinTickets_Touch_Panel() : RSprite(true) {
  addPicture({}, sheet(), "ticket");
  digits_ = addAt<RSprite>(kDigitsAt);
}

void ScratchAndWinTickets_Touch_Panel::showNumber(const std::string& player, const std::string& winning) {
  digits_->disposeChildren();
  double x = 0;
  for (const auto& [digit, marked] : ScratchAndWinTickets::checkNum(player, winning)) {
    // A marked 7 takes the picture "7", an unmarked one "07". With a pitch of 65 the third digit
    // stands at x = 130.
    digits_->addPicture({x, 0}, sheet(), marked ? std::string(1, digit) : std::string("0") + digit);
    x += kDigitPitch;
  }
}

void ScratchAndWinTickets_Touch_Panel::addNum(const Value& draw) {
  if (cover_) cover_->setVisible(false);
  coverOn_ = false;
  isSnow_ = false;
  showNumber(draw["user_num"].toString(), draw["lotter_num"].toString());
}

// The cover lies in a layer of its own, so that the eraser's strokes take away its pixels and nothing beneath.
void ScratchAndWinTickets_Touch_Panel::addSnow(const Value& state) {
  // The cover is built once and reused. While it is on, a further call only wipes the strokes, so
  // the listeners are not set up again.
  if (!coverOn_) {
    coverOn_ = true;
    if (!cover_) {
      cover_ = add<RSprite>(true);
      cover_->setBlendMode(BlendMode::Layer);
      cover_->addPicture({}, sheet(), "snow");
      eraser_ = cover_->add<Shape>();
      eraser_->setBlendMode(BlendMode::Erase);
    }
    eraser_->graphics().clear();
    cover_->setAlpha(1);
    cover_->setVisible(true);
    isSnow_ = true;
    down_ = listen(cover_, Mouse::kDown, [this] { press(); });
    moves_ = listen(cover_, Mouse::kMove, [this] { move(); });
    // The release is heard on the stage, as the pointer may leave the cover before it is let go;
    // otherwise the stroke would go on when it returned.
    up_ = listen(Stage::get(), Mouse::kUp, [this] { stroking_ = false; });
    setMouseEvent(true);
  } else {
    eraser_->graphics().clear();
  }
  if (state.isNull()) return;
  rightNumber_ = ScratchAndWinTickets::commaDigits(state["user_next_lotter"].toString());
  showNumber(state["user_next_lotter"].toString(), "");
}

// Only the first touch registers the ticket; every touch erases. Outside the tickets' hours the first touch is refused
// and erases nothing, so that no number shows that the ticket will not enter.
void ScratchAndWinTickets_Touch_Panel::press() {
  if (isSnow_) {
    if (!ScratchAndWinTickets::getInstance().mayScratch()) return;
    isSnow_ = false;
    ScratchAndWinTickets::getInstance().getLotterNum();
  }
  stroking_ = true;
  const Point at = cover_->globalToLocal(Stage::get().pointer());
  // The half-unit line makes a tap without movement leave a round spot. Under the erase blend the
  // colour 0 does not show.
  eraser_->graphics().lineStyle(kStrokeWidth, 0).moveTo(at.x, at.y).lineTo(at.x + 0.5, at.y);
}

void ScratchAndWinTickets_Touch_Panel::move() {
  if (!stroking_) return;
  const Point at = cover_->globalToLocal(Stage::get().pointer());
  eraser_->graphics().lineTo(at.x, at.y);
}

void ScratchAndWinTickets_Touch_Panel::touchSprRmove(bool registered) {
  if (!cover_) return;
  if (!registered) {
    eraser_->graphics().clear();
    return;
  }
  // With the flag cleared, the next addSnow starts the listeners anew; cancelling them here keeps
  // strokes out of the fade.
  coverOn_ = false;
  down_.cancel();
  moves_.cancel();
  up_.cancel();
  tween(cover_, kFade, {.alpha = 0}, {.ease = Ease::QuadOut});
}
