#include "view/scene/yunbiao/Che.h"

#include <algorithm>

#include "core/StageArea.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/tween/RestingPose.h"
#include "ui/base/RFilter.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/yunbiao/YunbiaoScene.h"

namespace yunbiao {
namespace {

// The runways stand 70 to 80 apart, and a cart is drawn within the 70 of its runway's band: nothing of it reaches the
// cart on the next runway. A plate above the cart would lie on the wheels of the cart on the runway above; it stands
// beside the cart, in its band: ahead of the horse, or behind the cart where the screen's edge leaves no room ahead.
// The foe's seal stands at its far end.
constexpr double kCartWidth = 117;
constexpr double kLabelTop = 22;
constexpr double kLabelGap = 6;
constexpr double kEdgeRoom = 8;
constexpr double kNameWidth = 228;
constexpr double kNameDown = 4;
constexpr int kFrames = 8;
constexpr double kSurgeStep = 4;
constexpr double kDriftStep = 1;
constexpr double kDriveStep = 10;
constexpr double kSurgeBelow = 100;
constexpr double kLeaveBeyond = 20;

YunbiaoScene& road() { return YunbiaoScene::getInstance(); }

}  // namespace

Che::Che() : RSprite(true) {
  body_ = add<Bitmap>();
  label_ = addAt<RSprite>({0, kLabelTop});
  plate_ = label_->addPicture({}, road().bigImage(), "人名BG");
  name_ = label_->addLabel({(plate_->width() - kNameWidth) / 2, kNameDown}, "",
                           {.size = 18, .width = kNameWidth, .align = TextAlign::Center});
  foe_ = addPicture({}, road().bigImage(), "仇");
  foe_->setVisible(false);
  placeLabel();
}

bool Che::labelAhead() const {
  return x() + kCartWidth + kLabelGap + labelWidth() <= StageArea::shown().width - kEdgeRoom;
}

double Che::labelWidth() const { return plate_->width() + (foe_->visible() ? kLabelGap + foe_->width() : 0); }

void Che::placeLabel() {
  ahead_ = labelAhead();
  const double width = labelWidth();
  const double left = ahead_ ? kCartWidth + kLabelGap : -kLabelGap - width;
  // The seal stands at the plate's far end from the cart.
  const bool sealFirst = !ahead_;
  label_->setX(sealFirst && foe_->visible() ? left + foe_->width() + kLabelGap : left);
  foe_->setPosition(sealFirst ? left : left + plate_->width() + kLabelGap,
                    kLabelTop + (plate_->height() - foe_->height()) / 2);
}

void Che::setTypeTow(const Value& record, int runway) {
  update(record);
  playx_ = RTools::random(200, 400);
  setX(-RTools::random(200, 300));
  type_ = kEntering;
  advance_ = false;
  runway_ = runway;
  setY(StageArea::shown().height - kRunwayHeights[runway]);
  // It drives in from beyond the left edge to its place on the road; there it idles.
  RestingPose::settlesAt(*this, Point(playx_, y()));
  // A reused view answers taps from its first idle frame; a new one while it enters too.
  setMouseEvent(!reused_, InputOff::kHeld);
  play();
}

void Che::setTypeOne() {
  if (type_ == kEntering || type_ == kIdle) {
    type_ = kLeaving;
    setMouseEvent(false, InputOff::kHeld);
    // It drives off past the right edge, and is gone from the road once nothing of it shows.
    RestingPose::settlesAt(*this, Point(leftAt(), y()));
  }
}

void Che::update(const Value& record) {
  uid_ = record["uid"].toInt();
  carColor_ = record["car_color"].toInt();
  const Value& tips = record["tips"];
  const std::string color = RTools::getTFColorHtml2(carColor_);
  name_->setHtml(concat("<font color='", color, "'>", RTools::escapePlayerName(tips["zm_name"].toString()), " Lv.",
                        tips["level"].toInt(), "</font>"));
  // The plate under the name is dark: a dark cart colour keeps its meaning and gets the pale glow to read by.
  name_->setFilters(RTools::isDarkInk(color) ? std::vector<Filter>{RFilter::GLOW_PALE} : std::vector<Filter>{});
  setKill(road().isFoe(uid_));
  showFrame();
}

void Che::setKill(bool shown) {
  foe_->setVisible(shown);
  placeLabel();
}

void Che::play() {
  frames_ = onFrame([this] { step(); });
}

double Che::leftAt() const {
  const double overhang = ahead_ ? 0 : labelWidth() + kLabelGap;
  return StageArea::shown().width + kLeaveBeyond + overhang;
}

void Che::stop() {
  frames_.cancel();
  RestingPose::settlesAt(*this, std::nullopt);
  removeFromParent();
  type_ = kFree;
  reused_ = true;
}

void Che::showFrame() {
  if (const auto sheet = road().bigImage()) {
    body_->setBitmapData(sheet->getBitmapData(concat("biaoche", carColor_, "/0", index_)));
  }
}

void Che::step() {
  // A leaving cart keeps its side: it drives off past the edge.
  if (type_ != kLeaving && labelAhead() != ahead_) placeLabel();
  ++save_;
  if (save_ > (advance_ ? 1 : 2)) {
    showFrame();
    index_ = index_ % kFrames + 1;
    save_ = 0;
  }
  switch (type_) {
    case kIdle:
      setX(x() + (advance_ ? kSurgeStep : -kDriftStep));
      if (x() <= kSurgeBelow) {
        advanceX_ = RTools::random(200, 800);
        advance_ = true;
      } else if (x() >= advanceX_) {
        advance_ = false;
      }
      setMouseEvent(true);
      break;
    case kLeaving:
      advance_ = true;
      setX(x() + kDriveStep);
      if (x() > leftAt()) stop();
      break;
    case kEntering:
      advance_ = true;
      setX(x() + kDriveStep);
      if (x() > playx_) {
        advance_ = false;
        type_ = kIdle;
        RestingPose::settlesAt(*this, std::nullopt);
      }
      break;
    default: break;
  }
}

void Che::placeForTest(double x, double playx, State state) {
  setX(x);
  playx_ = playx;
  type_ = state;
}

void Che::dispose() {
  frames_.cancel();
  RSprite::dispose();
  type_ = kFree;
}

}  // namespace yunbiao
