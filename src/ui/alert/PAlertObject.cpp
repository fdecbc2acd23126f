#include "ui/alert/PAlertObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/scene/ITips.h"
#include "platform/base/Loop.h"
#include "platform/data/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertMouseEventLayer.h"
#include "ui/message/SFloatTextEff.h"

namespace {

constexpr int kSlide = 20;
constexpr auto kSlideTime = 0.5s;
constexpr auto kShadeFadeTime = 0.49s;
constexpr auto kCloseDeadline = 600ms;
constexpr auto kOnTopPeriod = 100ms;

unsigned long shownCount = 0;  // Dialogs shown so far, to tell which of two came later.
// The plates that dialogs hide while they stand, with how many hide each: the last to go shows it again.
std::unordered_map<const DisplayObject*, int> coverCounts;
// The plates of the screens that dialogs keep their titles clear of.
std::vector<Weak<DisplayObject>> screenPlates;

}  // namespace

// Held until it has opened.
PAlertObject::PAlertObject(std::string type) : type(std::move(type)), showLayer(GameManager::gameBox) {
  setMouseEvent(false, InputOff::kHeld);
}

void PAlertObject::dispose() {
  canClick_ = false;
  closing_ = true;
  showCompleteFun = closeCompleteFun = nullptr;
  removeFromParent();
  coverPlate(nullptr);
  PAlert::dispose();
  if (lifted_) lifted_->discard();
  leaveQueue();
}

void PAlertObject::autoShow() {
  if (closing_) return;
  queued_ = true;
  manager().regist(this);
}

void PAlertObject::show() {
  if (!canClick_) return;
  canClick_ = false;
  const Resting place = resting();
  const int resting = place.y;
  coverPlate(place.covers);
  placedAt_ = resting;
  setPosition(toInt((GameManager::stageWidth - frameSize().width) / 2), resting - kSlide);
  setAlpha(0);
  shownOrder_ = ++shownCount;
  raise();
  onTopCheck_ = every(kOnTopPeriod, [this] { stayOnTop(); });
  openingEnds_ = Loop::elapsed() + kSlideTime;
  animation_ = tween(this, kSlideTime, {.y = resting, .alpha = 1}, {.onComplete = [this] { completeShow(); }});
  // The messages that came before it make way as it comes in, at once: left until it had opened, one stood on its
  // title as it slid in and then slid across its words.
  SFloatTextEff::getInstance().keepClear(true);
}

double PAlertObject::leftToSlide() const {
  return !canClick_ && !closing_ && parent() && Loop::elapsed() < openingEnds_ ? restingY() - y() : 0;
}

// The block from the title's top to the frame's bottom is centred, or lowered to clear the plate it rests below.
// Where the screen has no room below the plate, a title that can hide the plate whole is laid over it, as one
// ribbon in place of the other; otherwise the dialog stays centred and the plate hides while it stands, as the
// loyalty hall's title at the small screen, wider than the ranking's ribbon, over a dialog as tall as the screen.
PAlertObject::Resting PAlertObject::resting() const {
  constexpr double kBelowPlate = 6, kEdgeRoom = 4, kSlack = 2;
  const double top = title() ? title()->y() : 0;
  const int centred = toInt((GameManager::stageHeight - (frameSize().height - top)) / 2 - top);
  // As it begins to show, it has yet to be laid on its layer.
  const DisplayObject* layer = parent() ? parent() : showLayer.get();
  if (!layer) return {centred};
  // The title as it lies within the dialog, which stands centred across the screen.
  const double left = toInt((GameManager::stageWidth - frameSize().width) / 2);
  const Rect ribbon = title() ? title()->boundsIn(this) : Rect();
  const Rect centredRibbon = ribbon.translated({left, static_cast<double>(centred)});
  // A plate this dialog or another hides still stands where it was.
  const auto stands = [](const DisplayObject& plate) {
    return plate.isShown() || (coverCounts.count(&plate) && plate.parent() && plate.parent()->isShown());
  };
  // A plate the screen keeps dialogs' titles clear of, cut into by the ribbon resting at `y`.
  std::erase_if(screenPlates, [](const Weak<DisplayObject>& held) { return !held; });
  // Whether the frame resting at `y` hides the middle of every word drawn into the plate, or the plate's middle.
  const auto hidesWords = [&](const DisplayObject& plate, int y) {
    const Rect frame(left, y, frameSize().width, frameSize().height);
    const auto* picture = dynamic_cast<const Bitmap*>(&plate);
    if (!picture || picture->drawnWords().empty()) return frame.contains(plate.boundsIn(layer).center());
    return std::all_of(picture->drawnWords().begin(), picture->drawnWords().end(),
                       [&](const DrawnWord& word) { return frame.contains(plate.localTo(layer, word.box.center())); });
  };
  // A plate the ribbon hides whole reads as one ribbon in place of the other; one whose words the frame hides reads
  // as the screen beneath it.
  const auto cutAt = [&](int y) -> DisplayObject* {
    const Rect at = ribbon.translated({left, static_cast<double>(y)}).inflated(kSlack);
    for (const Weak<DisplayObject>& held : screenPlates) {
      const Rect box = held->boundsIn(layer);
      if (stands(*held) && box.intersects(at) && box.united(at) != at && !hidesWords(*held, y)) return held.get();
    }
    return nullptr;
  };
  DisplayObject* plate = restBelow_.get();
  if (!plate && title()) plate = cutAt(centred);
  if (!plate || !stands(*plate)) return {centred};
  const Rect box = plate->boundsIn(layer);
  const auto belowOf = [&](const DisplayObject& above) {
    return toInt(std::ceil(above.boundsIn(layer).bottom() + kBelowPlate - top));
  };
  int below = belowOf(*plate);
  // Lowered below one plate, the ribbon may cut into another beneath it, as a window's hint below its name.
  for (size_t i = 0; title() && i < screenPlates.size(); ++i) {
    const DisplayObject* next = cutAt(below);
    if (!next || belowOf(*next) <= below) break;
    below = belowOf(*next);
  }
  const auto fits = [&](int y) {
    return y + top >= 0 && y + frameSize().height <= GameManager::stageHeight - kEdgeRoom;
  };
  if (below <= centred) return {centred};
  if (fits(below)) return {below};
  if (!title()) return {centred};
  const int over = toInt(std::round(box.center().y - ribbon.center().y));
  const bool hides = ribbon.height >= box.height && left + ribbon.x <= box.x && box.right() <= left + ribbon.right();
  if (hides && fits(over)) return {over};
  // Centred, the ribbon would still stand half over the plate's words.
  return {centred, centredRibbon.intersects(box) ? plate : nullptr};
}

void PAlertObject::keepTitlesClearOf(DisplayObject& plate) {
  if (std::none_of(screenPlates.begin(), screenPlates.end(),
                   [&](const Weak<DisplayObject>& held) { return held.get() == &plate; })) {
    screenPlates.emplace_back(&plate);
  }
}

void PAlertObject::coverPlate(DisplayObject* plate) {
  if (plate == coveredKey_ && (!plate || covered_)) return;
  if (const DisplayObject* key = std::exchange(coveredKey_, nullptr); key && --coverCounts[key] == 0) {
    coverCounts.erase(key);
    if (DisplayObject* shown = covered_.get()) shown->setVisible(true);
  }
  covered_ = plate;
  coveredKey_ = plate;
  if (plate && coverCounts[plate]++ == 0) plate->setVisible(false);
}

// A title whose picture comes after the opening began moves the place the dialog rests at.
void PAlertObject::titleArrived() {
  if (!parent() || closing_) return;
  const Duration left = openingEnds_ - Loop::elapsed();
  const Resting place = resting();
  coverPlate(place.covers);
  placedAt_ = place.y;
  if (canClick_ || left <= Duration::zero()) {
    setY(place.y);
  } else {
    animation_ = tween(this, left, {.y = place.y, .alpha = 1}, {.onComplete = [this] { completeShow(); }});
  }
  SFloatTextEff::getInstance().keepClear(true);  // Its box has grown and moved: the messages make way for it again.
}

void PAlertObject::close() {
  if (canClick_) forceClose();
}

void PAlertObject::forceClose() {
  if (std::exchange(closing_, true)) return;
  canClick_ = false;
  // What lies beneath answers as soon as the dialog starts to go, though its fading shade still shows; but the
  // dialog's own area takes the taps until it has gone, so that a second quick tap on its button does not land on
  // what the button lay over.
  setMouseChildren(false, InputOff::kHeld);
  shade()->setMouseEvent(false, InputOff::kHeld);
  // The deadline also keeps alive a dialog that was still waiting, and so has no parent.
  after(kCloseDeadline, [self = Ref<PAlertObject>(this)] { self->completeClose(); });
  animation_ = tween(this, kSlideTime, {.y = y() + kSlide, .alpha = 0}, {.onComplete = [this] { completeClose(); }});
  // Hidden once faded: a shade left at nothing would keep the taps from what lies beneath on the GPU layer.
  tween(shade(), kShadeFadeTime, {.autoAlpha = 0});
}

void PAlertObject::closeOnNextTap(Action first) {
  on(ALERT_SHOW_COMPLETE, [this, first = std::move(first)] {
    listen(Stage::get(), Mouse::kClick, [this, first] {
      if (first) first();
      close();
    });
  });
}

void PAlertObject::addObjectList(std::vector<Ref<DisplayObject>> objects) {
  if (!lifted_) lifted_ = make<PAlertMouseEventLayer>();
  if (parent() && !lifted_->parent()) parent()->addChildAt(lifted_, parent()->childIndex(this));
  lifted_->addList(std::move(objects));
}

void PAlertObject::raise() {
  showLayer->addChild(shade());
  if (lifted_) showLayer->addChild(lifted_);
  showLayer->addChild(this);
}

// Over what was added since, but beneath a tip or a dialog shown later. The older of two dialogs, raised first over
// what came above both, would otherwise keep the newer one beneath its shade, drawn faded and out of reach.
void PAlertObject::stayOnTop() {
  if (!parent()) return;
  // A plate that came on the screen after the dialog, as a window's title laid out once its pictures came, moves it.
  if (!closing_) {
    if (const Resting place = resting(); place.y != placedAt_ || place.covers != coveredKey_) titleArrived();
  }
  const Ref<DisplayObject>& topmost = parent()->children().back();
  if (topmost.get() == this || topmost.as<ITips>()) return;
  if (const auto dialog = topmost.as<PAlertObject>()) {
    if (dialog->shownOrder_ > shownOrder_) return;
  } else if (topmost.as<IAlert>()) {
    return;
  }
  raise();
}

void PAlertObject::completeShow() {
  setMouseEvent(true);
  canClick_ = true;
  // Laid out and at rest, it moves the messages that came before it out of its way.
  SFloatTextEff::getInstance().keepClear();
  emit(ALERT_SHOW_COMPLETE);
  if (const Action handler = showCompleteFun) handler();
}

void PAlertObject::completeClose() {
  const Ref<PAlertObject> keep(this);
  leaveQueue();
  emit(ALERT_CLOSE_COMPLETE);
  removeFromParent();
  shade()->removeFromParent();
  coverPlate(nullptr);
  // The messages that stood beside it stand where a new one would now: on what the screen shows again once it has
  // gone, as the pond's prices below its catch, they stood on words.
  SFloatTextEff::getInstance().keepClear();
  if (const Action handler = closeCompleteFun) Loop::turn(handler);
  dispose();
}

void PAlertObject::leaveQueue() {
  if (std::exchange(queued_, false)) manager().release(*this);
}
