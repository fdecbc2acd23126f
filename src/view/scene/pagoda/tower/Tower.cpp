/*
 * Scrolls an endless-looking column made of two pages that leapfrog each other, with the player's
 * figure moved by the same steps. Drags and glides both work frame by frame through `moveBy` and
 * then `applyBounds`, which pulls the column back at either end. `moved_` is the total scroll: it
 * grows as the column slides down and higher floors appear. A press stops a glide and a glide
 * stops a drag, so one of them moves the view at a time.
 */
#include "view/scene/pagoda/tower/Tower.h"

#include <cmath>
#include <utility>

#include "platform/display/Stage.h"
#include "server/NetSocket.h"
#include "ui/scroll/ScrollAxes.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/tower/HeartBeatManger.h"
#include "view/scene/pagoda/tower/PlayerHolder.h"
#include "view/scene/pagoda/tower/RolePlayer.h"
#include "view/scene/pagoda/tower/Stairs.h"

namespace {

constexpr char kRoomPush[] = "user_tower_grap";
constexpr int kFullHour = 3600;

}  // namespace

Tower::Tower() : RSprite(true) {
  holder_ = add<RSprite>(true);
  page1_ = holder_->add<Stairs>(0);
  page2_ = holder_->addAt<Stairs>({0, -Stairs::sHeight}, 1);
  playerHolder_ = add<PlayerHolder>();
  auto& ticker = HeartBeatManger::getInstance();
  ticker.addObserver(page1_.get());
  ticker.addObserver(page2_.get());
  listen(holder_, Mouse::kDown, [this] { pressed(); });
  ScrollAxes::declare(*holder_, {.down = true});
  NetSocket::onCommand(*this, kRoomPush, [this](const Value& message) { onRoomPush(message["content"]); });
}

double Tower::halfHeight() const { return Stairs::sHeight; }

void Tower::setDataList(TowerList list) {
  list_ = std::move(list);
  // Running motions are stopped first, or their next frame would shift the freshly reset pages.
  glide_.cancel();
  drag_.cancel();
  moved_ = 0;
  toGo_ = 0;
  playerHolder_->yMoved = 0;
  playerHolder_->updateYPosByStep(0);
  page1_->setPage(0);
  page1_->setY(0);
  page2_->setPage(1);
  page2_->setY(-Stairs::sHeight);
  page1_->setVisible(true);
  page2_->setVisible(true);
  atTop_ = atBottom_ = false;
  page1_->setDataList(&list_);
  page2_->setDataList(&list_);
  // With three floors the last page is 0, so the second page is hidden and `applyBounds` finds the
  // top at once.
  page2_->setVisible(page2_->page() <= page2_->lastPage());
  applyBounds();
  auto& ticker = HeartBeatManger::getInstance();
  PagodaScene::getInstance().towerType == PagodaScene::kRooms ? ticker.start() : ticker.pause();
}

void Tower::moveBy(double step) {
  page1_->updateYPosByStep(step);
  page2_->updateYPosByStep(step);
  playerHolder_->updateYPosByStep(step);
  moved_ += step;
  // The page higher on the screen lies behind the other.
  const auto& higher = page1_->y() < page2_->y() ? page1_ : page2_;
  holder_->addChildAt(higher, 0);
}

// Says when the view comes to an end of the tower, or leaves it; `glideTo` and `dragStep` say when it comes to rest.
void Tower::applyBounds() {
  // Listeners hear of a change of the two end flags, not of each step taken at an end.
  stopAtEnds();
  const std::pair ends{atTop(), atBottom()};
  if (std::exchange(toldEnds_, ends) != ends) emit(Events::kChange);
}

// A hidden page marks an end, as pages outside the list hide themselves. If the shown page has
// overshot to 12 at the top, it goes back to 0, and the figure and `moved_` take the same -12 to
// stay in line with it.
void Tower::stopAtEnds() {
  atTop_ = atBottom_ = false;
  const bool oneHidden = page1_->visible() != page2_->visible();
  if (!oneHidden) return;
  const auto& shown = page1_->visible() ? page1_ : page2_;
  const auto& hidden = page1_->visible() ? page2_ : page1_;
  const bool hiddenAbove = hidden->y() < shown->y();
  if (hiddenAbove && shown->y() < 0) return;   // The column's top is not yet in view.
  if (!hiddenAbove && shown->y() > 0) return;  // Nor its bottom.
  drag_.cancel();
  const double shift = -shown->y();
  shown->setY(0);
  // Exactly one page height away, the hidden page is recycled by the first step back from the end.
  hidden->setY(hiddenAbove ? -Stairs::sHeight : Stairs::sHeight);
  playerHolder_->updateYPosByStep(shift);
  moved_ += shift;
  (hiddenAbove ? atTop_ : atBottom_) = true;
}

// Each frame covers a tenth of what is left, in whole pixels: from 340 it goes 34, then 30. It
// stops with less than 10 pixels to go and drops the handle before telling, so that `showsMyPos`
// already sees the view at rest.
void Tower::glideTo(double offset) {
  drag_.cancel();
  toGo_ = offset - moved_;
  glide_ = onFrame([this] {
    const double step = std::trunc(toGo_ * kGlideShare);
    if (step == 0) {
      glide_.cancel();
      return emit(Events::kChange);
    }
    toGo_ -= step;
    moveBy(step);
    applyBounds();
  });
}

// Lowers the scroll, so the column rises on the screen and lower floors come into view: four
// floors are 680 pixels.
void Tower::moveUp(int floors) { glideTo(moved_ - floors * kFloorStep); }

void Tower::moveOffsetY(double offset) { glideTo(offset); }

void Tower::locatePlayerHolder(int floor, int baseFloor) {
  // The division drops the remainder: counted from 1, floors 4 to 7 give -680. It must be set
  // before the holder is placed by the scroll.
  playerHolder_->yMoved = -Stairs::sHeight * ((floor - baseFloor + 1) / Stairs::kFloors);
  playerHolder_->updateYPosByStep(moved_);
}

// The first two floors need no scroll. Counted from 1, floor 3 gives 170 and floor 5 gives 510.
double Tower::offsetOf(int floor, int baseFloor) {
  return floor - baseFloor + 1 > 2 ? std::abs(floor - baseFloor - 1) * kFloorStep : 0;
}

// The list must not be empty; both callers check that first.
int Tower::baseOf(bool isPvp) const { return isPvp ? list_.front()->floor_id.value_or(0) : list_.front()->level; }

void Tower::locateToTower(int floor, int baseFloor) { glideTo(offsetOf(floor, baseFloor)); }

void Tower::locateMyPos(int floor, bool isPvp) {
  if (list_.empty()) return;
  // Kept for `onRoomPush`, which ignores pushes until a position was located with this flag set.
  isPvp_ = isPvp;
  const int base = baseOf(isPvp);
  locateToTower(floor, base);
  locatePlayerHolder(floor, base);
  RolePlayer::getInstance().setToLevelPosition(floor, base);
}

bool Tower::showsMyPos(int floor, bool isPvp) const {
  if (list_.empty()) return true;
  if (glide_.active() || drag_.active()) return false;
  const int base = baseOf(isPvp);
  // A glide ends once its next step would be less than a pixel.
  const bool viewThere = std::abs(offsetOf(floor, base) - moved_) < 1 / kGlideShare;
  const RolePlayer& figure = RolePlayer::getInstance();
  return viewThere && !figure.isMoving() && figure.currLevel() == floor && figure.baseLevel() == base;
}

void Tower::pressed() {
  pressY_ = pointerY_ = Stage::get().mouse().y;
  glide_.cancel();
  drag_.cancel();
  // Listening on the stage lets the drag go on when the pointer leaves the tower.
  stageMove_ = listen(Stage::get(), Mouse::kMove, [this] { dragged(); });
  stageUp_ = listen(Stage::get(), Mouse::kUp, [this] { released(); });
}

void Tower::dragged() {
  const double y = Stage::get().mouse().y;
  const bool upwards = y < pointerY_;
  pointerY_ = y;
  if ((upwards && atBottom_) || (!upwards && atTop_)) return;
  if (!drag_.active()) drag_ = onFrame([this] { dragStep(); });
}

// `pressY_` chases the pointer by 30 percent a frame: a lead of 100 pixels gives steps of 30, 21
// and 14. The frames end once a step would be less than a pixel.
void Tower::dragStep() {
  const double step = std::trunc((pointerY_ - pressY_) * kDragShare);
  if (step == 0) {
    drag_.cancel();
    return emit(Events::kChange);
  }
  pressY_ += step;
  moveBy(step);
  applyBounds();
}

// `drag_` keeps running, so the view still eases up to the last pointer position.
void Tower::released() {
  stageMove_.cancel();
  stageUp_.cancel();
}

void Tower::onRoomPush(const Value& content) {
  if (!isPvp_ || PagodaScene::getInstance().towerType != PagodaScene::kRooms) return;
  const int room = content["floor_id"].toInt();
  const auto found = std::ranges::find_if(list_, [room](const auto& each) { return each->floor_id == room; });
  if (found == list_.end()) return;
  auto& record = **found;
  const Value& pushed = content["info"];
  if (!pushed.isObject() || pushed.empty()) {
    record.info.reset();
  } else if (record.info) {
    record.info->takeIdentity(pushed);
  } else {
    // A newly taken room starts with fresh counters; a holder already on record just takes the
    // pushed identity.
    InfoTowerHolder holder;
    holder.takeIdentity(pushed);
    holder.is_grap = 1;
    holder.pool_reward = 0;
    holder.grap_time = kFullHour;
    record.info = holder;
  }
  // Handing over the same list redraws both pages and leaves their page numbers and the scroll
  // alone.
  page1_->setDataList(&list_);
  page2_->setDataList(&list_);
}

void Tower::dispose() {
  // The ticker was given plain pointers to the pages, so it is shut down while they still exist.
  HeartBeatManger::getInstance().dispose();
  RSprite::dispose();
  holder_ = nullptr;
  page1_ = nullptr;
  page2_ = nullptr;
  playerHolder_ = nullptr;
  list_.clear();
  moved_ = toGo_ = 0;
  atTop_ = atBottom_ = isPvp_ = false;
}
