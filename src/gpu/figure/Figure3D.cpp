#include "gpu/figure/Figure3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/text/CText3D.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"

namespace {

constexpr int kFramesPerSecond = 12;
constexpr int kNameSize = 22;
// Figures that walk together stand about 200 px apart: a name keeps to its own figure's share, and is cut past it.
constexpr double kNameRoom = 190;
constexpr int kShadowX = -55;
constexpr char kShadow[] = "assets/images/img/battle_yz_bmp.png";
constexpr double kNameMargin = 12;  // Between a name and the screen's edge, which it would seem to touch at less.

// Where a label whose place over the figure is `home` stands, so that the whole of it lies on the screen. A label
// wider than the screen stays at home.
double nameOnScreen(const DisplayObject& label, double home) {
  const DisplayObject& figure = *label.parent();
  const double width = label.width();
  const double y = label.y();
  const double left = std::min(figure.localToDesign({home, y}).x, figure.localToDesign({home + width, y}).x);
  const double room = GameManager::stageWidth - 2 * kNameMargin;
  if (width <= 0 || width > room) return home;
  const double shift = std::clamp(left, kNameMargin, kNameMargin + room - width) - left;
  return figure.designToLocal(figure.localToDesign({home, y}) + Point(shift, 0)).x;
}

}  // namespace

void Figure3D::gotoAndPlay(Pose pose) {
  pose_ = pose;
  if (movie_) movie_->play(pose == frame_run ? "run/" : "idle/");
}

void Figure3D::setFacing(int facing) {
  facing_ = facing;
  if (movie_) movie_->setScaleX(facing);
}

void Figure3D::build(Ref<IMovie3D> source, Point anchor, bool centredVertically, double shadowY) {
  movie_ =
      addAt<Movie3D>(anchor, std::move(source), kFramesPerSecond, 0, 0, BlendMode::Normal, centredVertically, true);
  movie_->setScaleX(facing_);
  setChildIndex(addAt<CImage3DCache>({kShadowX, shadowY}, kShadow), 0);
}

void Figure3D::showName(const std::string& html, uint32_t color, double y) {
  if (label_) label_->discard();
  label_.reset();
  if (html.empty()) return;
  const GlowFilter outline = RTools::isDarkInk(color) ? RFilter::BORDER_WHITE : RFilter::BORDER_BLACK;
  const auto label = add<CText3D>(
      html, RTextField::label({}, "", {.color = color, .size = kNameSize, .width = kNameRoom, .outline = outline}));
  const double home = -static_cast<int>(label->textWidth() / 2);
  label->setPosition(home, y);
  // A figure at the screen's edge, or one walking off it, keeps its whole name in sight.
  label->onFrame([&shown = *label, home] { shown.setX(nameOnScreen(shown, home)); });
  label_ = label;
}
