/*
 * Shows a figure from a frame sheet, loaded here or handed in, and walks it along a list of
 * points. Both constructors end in `appear`, which builds the movie in whatever pose was last
 * asked for. For a walk, `walkThrough` stores the points and a subclass calls `walkOn` once per
 * frame.
 */
#include "view/scene/story/role/MainLineRoleBox.h"

#include <cmath>

#include "platform/data/Numbers.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/CImageCache.h"
#include "ui/movie/MovieBigImages.h"
#include "view/scene/story/role/LoadPlayerBigImages.h"

namespace {

constexpr Point kFrameCenter{0, -102};
constexpr Point kShadowAt{-55, -17};
constexpr int kNameY = -240;
constexpr int kNameSize = 22;
constexpr auto kListenerDelay = 10ms;

const char* prefixOf(MainLineRoleBox::Pose pose) { return pose == MainLineRoleBox::frame_run ? "run/" : "idle/"; }

}  // namespace

MainLineRoleBox::MainLineRoleBox(const std::string& iconID) : holder_(addAt<RSprite>(kFrameCenter)) {
  keep(make<LoadPlayerBigImages>(toInt(iconID), [this](Ref<CBigImages> sheet) { appear(std::move(sheet)); }));
}

MainLineRoleBox::MainLineRoleBox(Ref<CBigImages> sheet) : holder_(addAt<RSprite>(kFrameCenter)) {
  appear(std::move(sheet));
}

void MainLineRoleBox::dispose() {
  // A copy of the reference, since `superDispose` clears the member. The sheet goes last, after
  // the movie that draws from it.
  const Ref<CBigImages> sheet = bigImages;
  superDispose();
  if (sheet) sheet->dispose();
}

void MainLineRoleBox::superDispose() {
  RSprite::dispose();
  mb.reset();
  bigImages.reset();
}

void MainLineRoleBox::appear(Ref<CBigImages> sheet) {
  bigImages = std::move(sheet);
  if (bigImages) {
    mb = make<MovieBigImages>(bigImages, prefixOf(pose_), 0, 0, 0, nullptr, true, false, true);
    holder_->addChild(mb->getRender());
  }
  // The shadow goes to the bottom of the child list, behind the figure, and is added even when no
  // sheet came.
  setChildIndex(addAt<CImageCache>(kShadowAt, "assets/images/img/battle_yz_bmp.png"), 0);
  // The constructor that takes a sheet calls `appear` directly, when a subclass's override could
  // not be reached yet. The delay lets construction end first.
  after(kListenerDelay, [this] { initListener(); });
}

void MainLineRoleBox::gotoAndPlay(Pose pose) {
  // The pose is recorded even without a movie, and the prefix is set only when the pose changes.
  if (std::exchange(pose_, pose) != pose && mb) mb->setPrefix(prefixOf(pose));
}

void MainLineRoleBox::setFacing(int facing) { holder_->setScaleX(facing); }

bool MainLineRoleBox::stepTowards(Point target, double speed) {
  const double dx = target.x - x(), dy = target.y - y();
  // With speed 5 and a target 12 across and 3 down, x moves 5 twice, y stays, and the third call
  // returns false with 2 left. An axis moves only when at least a full step away, so it never
  // overshoots. The speed must be above zero, or the walk does not end.
  if (std::abs(dx) < speed && std::abs(dy) < speed) return false;
  gotoAndPlay(frame_run);
  if (std::abs(dx) >= speed) {
    setX(x() + (dx > 0 ? speed : -speed));
    setFacing(dx > 0 ? 1 : -1);
  }
  if (std::abs(dy) >= speed) setY(y() + (dy > 0 ? speed : -speed));
  return true;
}

void MainLineRoleBox::walkThrough(std::vector<Point> points) {
  // Stored backwards, so that the next point can be popped off the end.
  path_.assign(points.rbegin(), points.rend());
  walking_ = true;
}

MainLineRoleBox::Walked MainLineRoleBox::walkOn(double speed) {
  if (!walking_) return Walked::kNot;
  // Reaching a point and turning to the next uses up a frame without a step.
  if (target_ && stepTowards(*target_, speed)) return Walked::kStepped;
  if (!path_.empty()) {
    target_ = path_.back();
    path_.pop_back();
    return Walked::kTurned;
  }
  gotoAndPlay(frame_daiji);
  target_.reset();
  walking_ = false;
  return Walked::kArrived;
}

void MainLineRoleBox::setNameLabel(const std::string& html, uint32_t color) {
  if (label_) label_->discard();
  label_ = addChild(RTextField::initBmpTextField(0, kNameY, html, color, kNameSize, false, RFilter::BORDER_BLACK));
  // Centred over the feet, on a whole pixel: a label 81 wide goes to -40.
  label_->setX(-static_cast<int>(label_->width() / 2));
}
