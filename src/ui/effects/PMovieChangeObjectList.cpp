/*
 * Keeps all the objects as children and switches only their visibility, from a repeating timer
 * that `stop` cancels.
 */
#include "ui/effects/PMovieChangeObjectList.h"

PMovieChangeObjectList::PMovieChangeObjectList(std::vector<Ref<DisplayObject>> objects, Duration period)
    : objects_(std::move(objects)), period_(period) {
  for (const auto& object : objects_) addChild(object)->setVisible(false);
}

void PMovieChangeObjectList::dispose() {
  objects_.clear();
  RSprite::dispose();
}

void PMovieChangeObjectList::start() {
  // An empty list would make the timer's modulo divide by zero.
  if (objects_.empty()) return;
  showOnly(0);
  // The step is raised before use, as object 0 shows already: three objects follow as 1, 2, 0.
  cycle_ = every(period_, [this, step = size_t{0}]() mutable { showOnly(++step % objects_.size()); });
}

void PMovieChangeObjectList::stop(int index) {
  cycle_.cancel();
  if (index >= 0) showOnly(index);
}

void PMovieChangeObjectList::setClickHandler(Action onClick) {
  setMouseEvent(true);
  click_ = on(Mouse::kClick, std::move(onClick));
}

// An index past the end hides them all.
void PMovieChangeObjectList::showOnly(size_t index) {
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->setVisible(i == index);
}
