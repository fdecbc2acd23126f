/*
 * Keeps one chapter title selected on a strip that can be dragged, and reports each later change
 * through onChoose_. Taps, arrows and the end of a drag all meet in select(), which moves the
 * strip if it overflows and passes on the title's id. createBox() has to come first, as it fills
 * titles_, whose last entry is the chapter not yet reached.
 */
#include "view/ui/newChuangDang/ChapterBox.h"

#include "model/story/ZhangjieTools.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "ui/button/RButton.h"
#include "view/ui/newChuangDang/TitleItem.h"

namespace {

constexpr double kPitch = 250;
constexpr double kEndMargin = 25;
constexpr Duration kHoldTime = 200ms;
constexpr Duration kArrowLock = 100ms;
constexpr double kCenteredScale = 0.9;

// Index 1 rests at offset 0, in the middle of the 750 wide window; index 3 needs -(3 - 1) * 250 =
// -500.
double offsetToCenter(int index) { return -(index - 1) * kPitch; }

}  // namespace

ChapterBox::ChapterBox(std::function<void(int)> onChoose)
    : SnapStrip(kSize, kPitch, kEndMargin), onChoose_(std::move(onChoose)) {
  listen(strip_, Mouse::kDown, [this] { press(); });
  listen(Stage::get(), Stage::kPointerReleased, [this] { hold_.cancel(); });
}

void ChapterBox::createBox(CBigImages& sheet, int chapterId) {
  const int reached = chapterId == ZhangjieTools::kPrologue ? 0 : chapterId;
  for (int i = 0; i <= reached + 1; ++i) {
    titles_.push_back(strip_->add<TitleItem>(sheet, i == 0 ? ZhangjieTools::kPrologue : i, i > reached, i * kPitch));
    listen(titles_.back(), Mouse::kClick, [=, this] { select(i); });
  }
  selected_ = reached;
  titles_[selected_]->showSelected(true);
  strip_->setX(offsetToCenter(selected_));
  right_->setEnabled(false);
}

void ChapterBox::setBg(const Ref<Bitmap>& background) {
  addChildAt(background, 0);
  background->centerOn({kSize.width / 2, kSize.height / 2});
}

void ChapterBox::press() {
  if (!overflows()) return;
  // Dragging waits for the hold; a release before that cancels it, so a quick tap finds dragging_
  // still false in select().
  hold_ = after(kHoldTime, [this] {
    dragging_ = true;
    beginDrag();
  });
}

void ChapterBox::onDragMove() {
  for (const auto& title : titles_) title->update();
}

void ChapterBox::onDragEnd() {
  // Cleared first, because select() returns at once while it is set.
  dragging_ = false;
  for (int i = 0; i <= lastReached(); ++i) {
    if (titles_[i]->scaleX() > kCenteredScale) return select(i);
  }
}

void ChapterBox::onArrow(int direction) {
  const int index = selected_ + direction;
  if (index < 0 || index > lastReached()) return;
  select(index);
  setMouseEvent(false, InputOff::kHeld);
  after(kArrowLock, [this] { setMouseEvent(true); });
}

void ChapterBox::select(int index) {
  if (dragging_ || index == selected_) return;
  selected_ = index;
  if (overflows()) {
    slideTo(offsetToCenter(index));
  } else {
    right_->setEnabled(index < lastReached());
  }
  for (const auto& title : titles_) title->showSelected(title == titles_[index]);
  onChoose_(titles_[index]->id());
}
