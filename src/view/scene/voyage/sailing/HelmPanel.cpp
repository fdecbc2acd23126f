/*
 * Runs the steering game as a small state machine: waiting, a pass to the right, a pass to the
 * left, then won or lost. initPanel builds the pictures and arms the first pass; from there the
 * end of each pass and the player's presses drive the state, both judging by successes_. A win
 * asks the server through SailingScene, whose answer closes the panel by toCity; a loss calls
 * toCity at once with the server's city.
 */
#include "view/scene/voyage/sailing/HelmPanel.h"

#include <cmath>
#include <numbers>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "gpu/GpuStageStart.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/dataModel/VoyageCities.h"
#include "view/scene/voyage/sailing/SailingScene.h"
#include "view/scene/voyage/sailing/SailingScene3D.h"
#include "view/scene/voyage/sailing/TextShow3D.h"

namespace {

constexpr double kArcTop = 50;
constexpr Point kPointerHolderAt{270, 415};
constexpr double kWheelY = 250;
constexpr double kButtonFromCentre = 55;
constexpr Size kTitlePlate{300, 35};
constexpr int kTitleText = 41299, kTitleKeyText = 41311, kWonText = 41300, kLostText = 41301;
constexpr Duration kWheelTurn = 1s;
constexpr int kZonesPerHalf = 3;

struct Zone {
  const char* region;
  bool mirrored;
};

// Right half from the top of the arc outwards, then the left half from the outer end inwards.
constexpr Zone kZones[] = {{"green_1", false}, {"green_2", false}, {"green_3", false},
                           {"green_3", true},  {"green_2", true},  {"green_1", true}};

// The sailing on the GPU layer, with the journal and the server's city; none once it has gone.
Ref<SailingScene3D> sailing() { return GpuStageStart::getChild<SailingScene3D>(); }

}  // namespace

HelmPanel::HelmPanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

// Screen y grows downwards, so the sine is subtracted: 90 degrees gives x 270 and y 425 - 365 =
// 60, the top of the arc.
Point HelmPanel::onArc(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {kCentre.x + kRadius * std::cos(radians), kCentre.y - kRadius * std::sin(radians)};
}

std::vector<Point> HelmPanel::pathPoints() {
  std::vector<Point> points;
  for (int angle = kFirstAngle; angle >= kLastAngle; --angle) points.push_back(onArc(angle));
  return points;
}

void HelmPanel::initPanel(const Ref<CBigImages>& sheet) {
  arc_ = addAt<RSprite>({0, kArcTop});
  const auto left = arc_->addChild(sheet->getNewBitmap("bg"));
  const double half = left->width();
  // Flipping mirrors the half about its own left edge, so it is moved right by its width; the
  // plain half then joins it at that seam.
  left->setScaleX(-1);
  left->setX(half);
  arc_->addChild(sheet->getNewBitmap("bg", half, 0));
  buildZones(sheet);

  // The holder is flipped, so that the pointer's path bulges upwards; the path is kept in the panel's terms.
  pointerHolder_ = addAt<RSprite>(kPointerHolderAt);
  pointerHolder_->setScaleY(-1);
  pointer_ = pointerHolder_->addChild(sheet->getNewBitmap("circle"));
  path_ = pathPoints();
  const Point start = pointerAt(path_.front());
  pointer_->setPosition(start.x, start.y);

  const auto wheelPicture = sheet->getNewBitmap("circleImg");
  // The holder's origin is the wheel's hub and the picture is hung by its middle, so that rotating
  // the holder turns the wheel in place.
  wheel_ = addAt<RSprite>({std::floor((540 - wheelPicture->width()) / 2) + 150, kWheelY});
  wheel_->addChild(wheelPicture, {-wheelPicture->width() / 2, -wheelPicture->height() / 2});
  button_ = addAt<PBmpButton>({wheel_->x() - kButtonFromCentre, wheel_->y() - kButtonFromCentre}, sheet, "btn_",
                              [this] { press(); });

  const double plateX = std::floor(button_->x() + button_->width() / 2 - kTitlePlate.width / 2);
  const double plateY = button_->y() - kTitlePlate.height - 10;
  addAt<PGrid9BasicPanel>({plateX, plateY}, kTitlePlate.width, kTitlePlate.height, Padding(10),
                          "assets/images/img/bg_npc_big/bg_name.png");
  addLabel({plateX, plateY + 5},
           RTools::plainInColor(Lan::t(kTitleText), "#d1c1a6") + RTools::plainInColor(Lan::t(kTitleKeyText), "#ffea00"),
           {.size = 20,
            .bold = true,
            .width = kTitlePlate.width,
            .align = TextAlign::Center,
            .outline = RFilter::BORDER_BLACK});

  // showZone reads the state, so it is set first. Waiting counts as the right half, and the first
  // zone can be seen before the pointer moves.
  state_ = State::kWaiting;
  showZone();
  start_ = after(kWait, [this] {
    successes_ = 0;
    run(State::kRight);
  });
}

void HelmPanel::buildZones(const Ref<CBigImages>& sheet) {
  const auto right1 = sheet->getNewBitmap("green_1", 269, 0);
  const auto right2 = sheet->getNewBitmap("green_2", 265 + right1->width(), 14);
  const auto right3 = sheet->getNewBitmap("green_3", right2->x() + right2->width() - 7, 55);
  const Point leftAt[] = {{0, 56}, {77, 15}, {168, 0}};
  zones_ = {right1, right2, right3};
  for (int i = 0; i < kZonesPerHalf; ++i) {
    const auto zone = sheet->getNewBitmap(kZones[kZonesPerHalf + i].region);
    zone->setScaleX(-1);
    // The mirrored zone reaches left from its origin, so its width is added to bring its left edge
    // to leftAt.
    zone->setPosition(leftAt[i].x + zone->width(), leftAt[i].y);
    zones_.push_back(zone);
  }
  for (const auto& zone : zones_) {
    arc_->addChild(zone);
    zone->setVisible(false);
  }
}

// Hides the former zone and picks one of the current half: on the left a roll of 2 gives 3 + 2 - 1
// = 4.
void HelmPanel::showZone() {
  if (shown_ >= 0) zones_[shown_]->setVisible(false);
  const int first = state_ == State::kLeft ? kZonesPerHalf : 0;
  shown_ = first + RTools::random(1, kZonesPerHalf) - 1;
  zones_[shown_]->setVisible(true);
}

// Turns the path into holder coordinates and tweens along it: of the 93 points the last is the
// tween's target and the other 92 are its waypoints.
void HelmPanel::run(State direction) {
  state_ = direction;
  std::vector<Point> local;
  for (const Point point : path_) local.push_back(pointerAt(point));
  const Point end = local.back();
  local.pop_back();
  pass_ = tween(pointer_, kPass, {.x = end.x, .y = end.y},
                {.ease = Ease::CubicInOut, .through = local, .onComplete = [this] { passEnded(); }});
}

void HelmPanel::passEnded() {
  // The next pass starts where this one stopped, so the path is walked backwards.
  std::reverse(path_.begin(), path_.end());
  if (state_ == State::kRight) {
    if (successes_ == 0) return lost();
    // Comes before showZone, which needs the new state to pick from the left half.
    run(State::kLeft);
    showZone();
  } else if (state_ == State::kLeft) {
    if (successes_ < kWins) return lost();
    won();
  }
}

// Subtracting the panel's y undoes the holder's flip, and half the picture's size centres it: the
// point (270, 60) with a pointer of 30 by 30 gives (-15, 340).
Point HelmPanel::pointerAt(Point panel) const {
  return {panel.x - kPointerHolderAt.x - pointer_->width() / 2, kPointerHolderAt.y - panel.y - pointer_->height() / 2};
}

Rect HelmPanel::pointerBounds() const { return pointer_->boundsIn(this); }

Rect HelmPanel::zoneBounds(int index) const { return zones_[index]->boundsIn(this); }

// Judges the pointer against the zone visible on the current half. A press that touches none loses
// the game at once, during the opening wait too.
void HelmPanel::press() {
  if (state_ == State::kWon || state_ == State::kLost) return;
  const int first = state_ == State::kLeft ? kZonesPerHalf : 0;
  const Rect pointer = pointerBounds();
  for (int i = first; i < first + kZonesPerHalf; ++i) {
    if (!zones_[i]->visible() || !zoneBounds(i).intersects(pointer)) continue;
    // Hidden once hit, so a second press in the same pass finds no zone and loses.
    zones_[i]->setVisible(false);
    const bool rightPass = state_ == State::kRight;
    tween(wheel_, kWheelTurn, {.rotation = rightPass ? 180.0 : 0.0}, {.ease = Ease::BackInOut});
    SailingScene& scene = SailingScene::getInstance();
    if (rightPass && scene._expBar) scene._expBar->update(50, 100);
    if (++successes_ >= kWins) won();
    return;
  }
  lost();
}

// Both handles are cancelled because the game can end in the wait before the first pass as well as
// during a pass.
void HelmPanel::stopPointer() {
  pass_.cancel();
  start_.cancel();
  button_->setEnabled(false);
  button_->setMouseEnabled(false, InputOff::kGreyed);
}

void HelmPanel::won() {
  state_ = State::kWon;
  stopPointer();
  SailingScene& scene = SailingScene::getInstance();
  if (scene._expBar) scene._expBar->update(100, 100);
  scene.sendHandler();
  if (const auto sea = sailing()) sea->eventShow->show(Lan::t(kWonText));
}

// Sends nothing to the server; the city comes from the sailing's own record, or is 0 when that
// sailing has gone.
void HelmPanel::lost() {
  state_ = State::kLost;
  stopPointer();
  const auto sea = sailing();
  const int drift = sea ? sea->_data["to_city"].toInt() : 0;
  if (sea) sea->eventShow->show(Lan::t(kLostText, VoyageCities::name(drift)));
  toCity(drift);
}

void HelmPanel::toCity(int city) {
  SailingScene& scene = SailingScene::getInstance();
  scene.showHelmPanel(false);
  // On the scene: the panel is gone by then.
  scene.after(kSwitchDelay, [city] {
    VoyageScene& frame = VoyageScene::getInstance();
    // The frame may have been closed during the delay; then no scene is switched.
    if (frame.parent()) frame.switchScene(VoyageScene::VOYAGE_MAIN_SCENE, Value::object({{"city", city}}));
  });
}

void HelmPanel::dispose() {
  // Both handles call back into this panel, so they are cancelled before its parts are released.
  pass_.cancel();
  start_.cancel();
  SailingScene::getInstance().startHelmBoo = false;
  RSprite::dispose();
  arc_ = nullptr;
  zones_.clear();
  pointerHolder_ = nullptr;
  pointer_ = nullptr;
  wheel_ = nullptr;
  button_ = nullptr;
  path_.clear();
  shown_ = -1;
  successes_ = 0;
}
