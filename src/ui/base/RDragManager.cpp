#include "ui/base/RDragManager.h"

#include "core/GameManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace {

constexpr double kGhostAlpha = 0.7;
constexpr double kGhostScale = 1.3;
constexpr double kGrip = 0.7;  // Where the pointer holds the ghost, as a share of its size.
constexpr double kReturnedAlpha = 0.1;
constexpr Duration kFlyBackTime = 600ms;

}  // namespace

void RDragManager::start(Point home, Ref<BitmapData> picture, std::string type, std::any data) {
  if (ghost_ && ghost_->parent()) return;
  type_ = std::move(type);
  data_ = std::move(data);
  isReceive = false;

  ghost_ = GameManager::gameBox->add<Bitmap>(std::move(picture));
  ghost_->setScale(kGhostScale);
  follow();
  // The ghost owns the listeners, so the drag is over if the game box is emptied meanwhile.
  move_ = ghost_->listen(Stage::get(), Mouse::kMove, [this] {
    follow();
    emit(DRAG_MANAGER_MOVE_EVENT);
  });
  ghost_->listen(Stage::get(), Mouse::kUp, [this, home] { drop(home); }, {.once = true});
  emit(DRAG_MANAGER_START_EVENT);
}

void RDragManager::dragSaveTypeHandler() {
  if (ghost_) ghost_->setAlpha(1);
}

void RDragManager::follow() {
  ghost_->setPosition(GameManager::gameBox->mouse() - Point{ghost_->width(), ghost_->height()} * kGrip);
  ghost_->setAlpha(kGhostAlpha);
}

void RDragManager::drop(Point home) {
  move_.cancel();
  // Started first, so that a target that throws cannot leave the ghost hanging and block every later drag.
  tween(ghost_, kFlyBackTime, {.x = home.x, .y = home.y, .scale = 1, .alpha = kReturnedAlpha},
        {.onComplete = [this] { end(); }});
  emit(DRAG_MANAGER_STOP_EVENT);
  if (isReceive) end();
}

void RDragManager::end() {
  if (ghost_) ghost_->discard();
  ghost_.reset();
  isReceive = false;
}
