#include "gpu/figure/Figure3D.h"

#include "core/rtools/Colors.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/text/CText3D.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"

namespace {

constexpr int kFramesPerSecond = 12;
constexpr int kNameSize = 22;
constexpr int kShadowX = -55;
constexpr char kShadow[] = "assets/images/img/battle_yz_bmp.png";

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
  const auto label =
      add<CText3D>(html, RTextField::label({}, "", {.color = color, .size = kNameSize, .outline = outline}));
  label->setPosition(-static_cast<int>(label->textWidth() / 2), y);
  label_ = label;
}
