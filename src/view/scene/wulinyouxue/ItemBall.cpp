/*
 * Draws one node of the graph and moves it as a damped spring around a home point. setData() picks
 * the circle, the glow and the tip from the node, resetPos() moves the home, and step() pulls the
 * ball towards it frame by frame and takes the ends of its lines along. press() and release()
 * suspend and resume the spring through isDrag_.
 */
#include "view/scene/wulinyouxue/ItemBall.h"

#include <cmath>

#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "platform/tween/RestingPose.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/wulinyouxue/Line.h"
#include "view/scene/wulinyouxue/TipsXinFaUpdate.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"

namespace {

constexpr double kNumberSize = 22;
constexpr double kGlowSize = 96;

WulinYouxueScene& hub() { return WulinYouxueScene::getInstance(); }

void centre(DisplayObject& picture) {
  picture.setPosition(-std::floor(picture.width() / 2), -std::floor(picture.height() / 2));
}

}  // namespace

ItemBall::ItemBall(double x, double y, int id) : RSprite(true), id_(id), initX_(x), initY_(y) {
  setPosition(x, y);
  RestingPose::settlesAt(*this, Point(x, y));
  setMouseChildren(false, InputOff::kShowOnly);
  circle_ = add<Bitmap>(hub().getD("xinfa/circle_blue"));
  centre(*circle_);
  light_ = add<Bitmap>(hub().getD("xinfa/circle_light"));
  centre(*light_);
  light_->setVisible(false);
  number_ = addLabel({}, concat(id), {.size = kNumberSize, .bold = true, .align = TextAlign::Center});
  number_->setY(-std::floor(number_->textHeight() / 2));
  on(Mouse::kDown, [this] { press(); });
  // The release is heard on the stage because the pointer may have left the ball by then. Every
  // ball hears it, so release() first checks that this one is being dragged.
  listen(Stage::get(), Stage::kPointerReleased, [this] { release(); });
}

void ItemBall::setData(XinfaNode node) {
  data_ = node;
  const char* circle = node.learnt()      ? "xinfa/circle_red"
                       : id_ == kLastBall ? "xinfa/circle_green"
                                          : "xinfa/circle_blue";
  circle_->setBitmapData(hub().getD(circle));
  // The offset comes from the picture's own size, so it is worked out again after each change of
  // picture.
  centre(*circle_);
  // The glow is made or discarded only when the state changes; setting the same data again does
  // not stack a second one.
  if (node.is_next == 1 && !glow_) {
    glow_ = add<PMovieTeXiao>("ball_eff", -kGlowSize / 2, -kGlowSize / 2, 0, nullptr, true);
  } else if (node.is_next != 1 && glow_) {
    std::exchange(glow_, nullptr)->discard();
  }
  // The weak reference keeps the tip from holding the ball alive. The node is captured by copy, so
  // after a node changes setData() must run again for the tip to show it.
  TipsManager::getInstance().binding(this, [ball = Weak<ItemBall>(this), node]() -> Ref<BasicTips> {
    const auto art = getTb<XinfaTb>(node.id);
    if (!art || !ball) return nullptr;
    return TipsXinFaUpdate::getInstance().show(art, *ball.lock(), node);
  });
}

void ItemBall::resetPos(double x, double y) {
  initX_ = x;
  initY_ = y;
  // During a drag only the home changes; release() then announces the new resting point.
  if (!isDrag_) RestingPose::settlesAt(*this, Point(x, y));
}

void ItemBall::step(bool graphHeld) {
  if (!isDrag_) {
    // The pull grows with the distance and the friction damps it. From rest 100 short of home, vx
    // is (0 + 100 * 0.1) * 0.8 = 8, and in the next frame (8 + 92 * 0.1) * 0.8 = 13.76.
    vx = (vx + (initX_ - x()) * kSpring) * kFriction;
    vy = (vy + (initY_ - y()) * kSpring) * kFriction;
    setPosition(x() + vx, y() + vy);
    // The tremble is placed around the home and not around the current position, so its random
    // steps do not add up to a drift.
    if (std::abs(vx) < 1 && graphHeld) setPosition(initX_ + Random::between(-1, 1), initY_ + Random::between(-1, 1));
  }
  updateLines();
}

void ItemBall::updateLines() {
  // The ball is the end of the line before it and the start of the line after it. The first and
  // last balls of a chain lack one of the two, hence the checks.
  if (const auto line = prveLine.lock()) line->LineTo(*this);
  if (const auto line = nextLine.lock()) line->moveTo(*this);
}

void ItemBall::press() {
  isDrag_ = true;
  RestingPose::settlesAt(*this, std::nullopt);
  light_->setVisible(true);
  startDrag();
}

void ItemBall::release() {
  if (!isDrag_) return;
  isDrag_ = false;
  RestingPose::settlesAt(*this, Point(initX_, initY_));
  light_->setVisible(false);
  stopDrag();
}
