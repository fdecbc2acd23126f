/*
 * Turns window input into events on display objects. A press looks for its target in the classic
 * tree and tries the GPU tree when the classic one offers nothing but the stage itself. The press
 * records what it reached; later moves and the release read that back, and the release stores the
 * place, time and mark by which the next press is judged a second tap. These objects are held
 * weakly, since handlers may remove them between steps. Keys and text go by way of focus().
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Loop.h"
#include "platform/device/Memory.h"
#include "platform/display/HandCursor.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextField.h"

namespace {

struct Hit {
  DisplayObject* target = nullptr;
  bool touched = false;  // Something is drawn there; if it takes no input, the press belongs to a container above it.
};

// Gives the point in the object's own coordinates, or nothing when the object is hidden, serves as
// a mask or is clipped there. A matrix with determinant 0, as from a scale of 0, has no inverse
// and must be turned away before the mapping.
std::optional<Point> pointInside(const DisplayObject& object, Point inParent) {
  if (!object.visible() || object.isMask()) return std::nullopt;
  const Matrix matrix = object.matrix();
  if (matrix.determinant() == 0) return std::nullopt;
  const Point local = matrix.inverted().map(inParent);
  return object.isUnclipped(local) ? std::optional(local) : std::nullopt;
}

// Pictures and containers that take no input do not cover a sibling that does.
Hit hitClassic(DisplayObject& object, Point inParent) {
  const auto local = pointInside(object, inParent);
  if (!local) return {};
  bool touched = false;
  if (const Sprite* sprite = object.asSprite()) {
    // Later children lie on top, so the search runs from the back of the list.
    for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child) {
      const Hit hit = hitClassic(**child, *local);
      // With mouseChildren off, a child's hit still counts as touched, so the press can fall to
      // this container below.
      if (hit.target && sprite->mouseChildren()) return hit;
      touched = touched || hit.touched;
    }
  }
  touched = touched || object.contentContains(*local);
  return {touched && object.isInteractive() && object.mouseEnabled() ? &object : nullptr, touched};
}

// Unlike the classic search, an object with its mouse input off drops out with its whole subtree,
// and what is drawn there then does not count for its container.
DisplayObject* hitGpu(DisplayObject& object, Point inParent) {
  const auto local = object.mouseEnabled() ? pointInside(object, inParent) : std::nullopt;
  if (!local) return nullptr;
  if (const Sprite* sprite = object.asSprite()) {
    for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child) {
      if (DisplayObject* target = hitGpu(**child, *local)) return sprite->mouseChildren() ? target : &object;
    }
  }
  return object.contentContains(*local) ? &object : nullptr;
}

// A second press so soon after a release, and so near it, is the second tap of a double tap, as the first tap's.
constexpr Duration kDoubleTapTime = 300ms;
constexpr double kSamePlace = 12;  // Device pixels, each way.

// Runs from the object itself up to its root, with references that keep the line alive while
// handlers run.
std::vector<Ref<DisplayObject>> withAncestors(DisplayObject* object) {
  std::vector<Ref<DisplayObject>> line;
  for (; object; object = object->parent()) line.emplace_back(object);
  return line;
}

}  // namespace

Stage::Stage() : gpuRoot_(make<Sprite>()) {}

void Stage::resize(int width, int height) {
  size_ = {width, height};
  contentChanged();
  emit(kResize);
}

void Stage::setBackgroundColor(uint32_t color) {
  background_ = color;
  contentChanged();
}

Point Stage::designPointer() const { return designMatrix_.inverted().map(pointer_); }

DisplayObject& Stage::classicTargetAt(Point global) {
  DisplayObject* target = hitClassic(*this, global).target;
  return target ? *target : *this;
}

DisplayObject& Stage::targetAt(Point global) {
  DisplayObject& classic = classicTargetAt(global);
  DisplayObject* gpu = &classic == this ? hitGpu(*gpuRoot_, global) : nullptr;
  return gpu ? *gpu : classic;
}

// A field that has left the stage or is no longer editable counts as unfocused here, although
// focus_ may still point to it.
TextField* Stage::focus() const { return focus_ && focus_->onStage() && focus_->editable() ? focus_.get() : nullptr; }

void Stage::setFocus(Arg<TextField> field) {
  if (field.get() == focus_.get()) return;
  const Ref<TextField> former = focus_.lock();
  // Changed before the events go out, so a handler of the focus-out event already sees the new
  // state.
  focus_ = field.get();
  if (former) {
    if (former->editor_) former->editor_->focusChanged();
    former->emit(Keyboard::kFocusOut);
  }
  // That handler may have moved the focus again; then this field gets no focus-in event.
  if (field && field.get() == focus_.get()) {
    if (field->editor_) field->editor_->focusChanged();
    field->emit(Keyboard::kFocusIn);
  }
}

void Stage::send(DisplayObject& target, EventType<MouseEvent> type, double wheel) {
  MouseEvent event;
  event.stage = pointer_;
  event.design = designPointer();
  event.buttonDown = pointerDown_;
  event.wheel = wheel;
  // A turn each, so that one failing handler does not leave the gesture half done.
  Loop::turn([&] {
    // A text field handles the pointer itself before its listeners hear of it.
    if (auto* field = dynamic_cast<TextField*>(&target)) field->handlePointer(type.name, field->mouse());
    target.dispatch(type, event);
  });
}

// Sends out and roll-out to what was left, then roll-over from the outermost container inwards,
// then over. Going from B to C inside the same container A, B gets out and roll-out, C gets
// roll-over and over, and A gets no roll event because it is in both lines.
void Stage::hover(DisplayObject& target) {
  HandCursor::follow(&target);
  if (hovered_.get() == &target) return;
  const auto left = withAncestors(hovered_.get());
  const auto entered = withAncestors(&target);
  hovered_ = &target;
  const auto has = [](const auto& line, const auto& object) {
    return std::find(line.begin(), line.end(), object) != line.end();
  };
  if (!left.empty()) send(*left.front(), Mouse::kOut);
  for (const auto& object : left) {
    if (!has(entered, object)) send(*object, Mouse::kRollOut);
  }
  for (auto object = entered.rbegin(); object != entered.rend(); ++object) {
    if (!has(left, *object)) send(**object, Mouse::kRollOver);
  }
  send(target, Mouse::kOver);
}

// Both limits are exclusive. After a release at (100, 100), a press 200 ms later at (105, 108) may
// be held back, while one at (112, 100) is not, since 12 is no longer below the limit.
bool Stage::isSecondTapElsewhere(Point at, const DisplayObject& reached) const {
  const Duration since = Loop::elapsed() - lastReleasedWhen_;  // A clock set back, as a test's, leaves no tap before.
  if (since < 0ms || since >= kDoubleTapTime || std::abs(at.x - lastReleasedAt_.x) >= kSamePlace ||
      std::abs(at.y - lastReleasedAt_.y) >= kSamePlace) {
    return false;
  }
  const Ref<DisplayObject> first = lastTapped_.lock();
  if (!first || !first->onStage()) return true;  // The first tap took away what it pressed.
  for (const DisplayObject* at = &reached; at; at = at->parent()) {
    if (at->parentedMark() > markAtRelease_) return true;  // Came up under the finger after the first tap.
  }
  return false;
}

void Stage::pointerPressed(Point at) {
  Memory::noteBusy();
  Loop::turn([&] {
    pointer_ = at;
    DisplayObject& target = classicTargetAt(at);
    DisplayObject* const gpu = &target == this ? hitGpu(*gpuRoot_, at) : nullptr;
    pointerDown_ = true;
    // Judged before hover and the records below change, because it compares this press with the
    // previous tap. A press held back sends nothing and leaves those records alone.
    heldBack_ = isSecondTapElsewhere(at, gpu ? *gpu : target);
    if (heldBack_) return;
    hover(target);
    pressed_ = &target;
    touched_ = gpu;
    lastTapped_ = gpu ? gpu : &target;

    auto* field = dynamic_cast<TextField*>(&target);
    // The focus settles before the press is announced; a press on something other than an editable
    // field clears it.
    Loop::turn([&] { setFocus(field && field->editable() ? field : nullptr); });
    send(*this, kPointerPressed);
    send(target, Mouse::kDown);
    if (touched_) send(*touched_, Touch::kBegan);
  });
}

void Stage::pointerMoved(Point at) {
  // A repeated position is dropped, which lets release and wheel call this first without sending a
  // second move.
  if (at == pointer_) return;
  Memory::noteBusy();
  Loop::turn([&] {
    pointer_ = at;
    if (heldBack_) return;
    send(*this, kPointerMoved);
    DisplayObject& target = classicTargetAt(at);
    hover(target);
    send(target, Mouse::kMove);
    if (touched_ && touched_->onStage()) send(*touched_, Touch::kMoved);
  });
}

void Stage::pointerReleased(Point at) {
  pointerMoved(at);
  Loop::turn([&] {
    pointerDown_ = false;
    // Leaves before the tap records are written, so a further quick press is still compared with
    // the first tap, not with the one held back.
    if (std::exchange(heldBack_, false)) return;
    lastReleasedAt_ = at;
    lastReleasedWhen_ = Loop::elapsed();
    // Taken before the release and click handlers run. If the mark is 40 here and a click opens a
    // panel, the panel gets 41 or more and counts as having come up after the tap.
    markAtRelease_ = latestParentedMark();
    // The records are emptied before handlers run, so a press sent from within one can set them
    // anew.
    const Ref<DisplayObject> pressed = std::exchange(pressed_, nullptr).lock();
    const Ref<DisplayObject> touched = std::exchange(touched_, nullptr).lock();
    DisplayObject& target = classicTargetAt(at);
    send(*this, kPointerReleased);
    send(target, Mouse::kUp);
    // A click needs press and release on the same object; the stage check covers a handler above
    // that has just removed it.
    if (pressed && pressed->onStage()) send(*pressed, pressed == &target ? Mouse::kClick : Mouse::kReleaseOutside);
    if (touched && touched->onStage()) send(*touched, Touch::kEnded);
  });
}

void Stage::wheelTurned(Point at, double notches) {
  pointerMoved(at);
  Loop::turn([&] { send(classicTargetAt(at), Mouse::kWheel, notches); });
}

void Stage::sendKey(EventType<KeyEvent> type, KeyEvent& event) {
  DisplayObject* target = focus();
  (target ? target : this)->dispatch(type, event);
}

void Stage::keyPressed(Key key, bool shift, bool control) {
  Loop::turn([&] {
    KeyEvent event;
    event.key = key;
    event.shift = shift;
    event.control = control;
    sendKey(Keyboard::kDown, event);
    // Asked again after the event, since a handler may have moved the focus or prevented the
    // default.
    if (focus() && !event.defaultPrevented) focus()->editor_->keyPressed(event);
  });
}

void Stage::keyReleased(Key key) {
  Loop::turn([&] {
    KeyEvent event;
    event.key = key;
    sendKey(Keyboard::kUp, event);
  });
}

void Stage::textEntered(const std::string& text) {
  Loop::turn([&] {
    if (focus()) focus()->editor_->enter(text);
  });
}

void Stage::textComposed(const std::string& text) {
  Loop::turn([&] {
    if (focus()) focus()->editor_->compose(text);
  });
}

void Stage::closeRequested() {
  // The exit event has its turn before the loop is told to quit, so its listeners can still do
  // their work.
  Loop::turn([&] { emit(kExiting); });
  Loop::quit();
}
