/*
 * Moves a picture of the held row with the pointer from start until the mouse is released. The
 * release stores finalPoint and emits DRAG_OVER_EVENT, whose listener must then call match or
 * reset, because the picture stays until one of them runs.
 */
#include "view/scene/teamInstance/DragManger.h"

#include "core/GameManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "view/scene/teamInstance/ItemDetail.h"

namespace teamInstance {

namespace {

constexpr Duration kGlideBack = 500ms;

Ref<DragManger>& current() {
  static Ref<DragManger> instance;
  return instance;
}

}  // namespace

DragManger& DragManger::getInstance() {
  if (!current()) current() = make<DragManger>();
  return *current();
}

void DragManger::start(Point from, Ref<BitmapData> snapshot, Point offset, Weak<ItemDetail> row) {
  // Only one picture is carried at a time, so an earlier one goes first.
  remove();
  from_ = from;
  offset_ = offset;
  info = std::move(row);
  snapshot_ = GameManager::gameBox->add<Bitmap>(std::move(snapshot));
  snapshot_->setAlpha(kAlpha);
  snapshot_->setMouseEnabled(false);
  snapshot_->setPosition(from + kFirstOffset);
  // The picture owns the listeners, so the drag ends if the game box is emptied meanwhile.
  snapshot_->listen(Stage::get(), Mouse::kMove,
                    [this] { snapshot_->setPosition(GameManager::gameBox->mouse() + offset_); });
  snapshot_->listen(Stage::get(), Mouse::kUp,
                    [this] {
                      // Stops the picture from following the pointer during the glide; finalPoint
                      // is set before the event because listeners read it.
                      snapshot_->removeListeners();
                      finalPoint = GameManager::gameBox->mouse();
                      emit(DRAG_OVER_EVENT);
                    },
                    {.once = true});
}

void DragManger::match() { remove(); }

void DragManger::reset() {
  if (!snapshot_) return;
  const Ref<Bitmap> gliding = snapshot_;
  tween(gliding, kGlideBack, {.x = from_.x, .y = from_.y}, {.ease = Ease::CubicOut, .onComplete = [this, gliding] {
                                                              // A new drag may have begun during the glide, and
                                                              // its picture must stay.
                                                              if (snapshot_ == gliding) remove();
                                                            }});
}

void DragManger::remove() {
  if (!snapshot_) return;
  const Ref<Bitmap> picture = std::move(snapshot_);
  picture->removeListeners();
  if (const auto pixels = picture->bitmapData()) pixels->dispose();
  picture->discard();
}

void DragManger::dispose() {
  remove();
  Object::dispose();
  info = {};
  // This may release the last reference to the object, so nothing may follow it.
  if (current().get() == this) current() = nullptr;
}

}  // namespace teamInstance
