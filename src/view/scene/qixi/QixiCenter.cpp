/*
 * Runs the stage of the festival: two mirrored wheels of portraits, a bridge with two figures, and
 * the stars that lead into a draw. After the scene's opening event the bridge appears, the wheels
 * slide in and sweep to their places, and the cover comes off. The wheels know each other only
 * through the hub: the dragged one writes its turn and the chosen pair there and sends an event,
 * and the other follows. The draw's start event covers the scene, hides the chosen portraits and
 * flies the stars, whose end opens the draw panel; closing that panel restores the stage.
 */
#include "view/scene/qixi/QixiCenter.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/GameManager.h"
#include "platform/base/Random.h"
#include "platform/display/Stage.h"
#include "platform/tween/RestingPose.h"
#include "platform/tween/Tween.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/qixi/QixiChoujiangPanel.h"
#include "view/scene/qixi/QixiControl.h"
#include "view/scene/qixi/QixiScene.h"
#include "view/scene/qixi/ScrollRoleManager.h"

using namespace std::chrono_literals;

namespace qixi {
namespace {

constexpr double kSmall = 0.7, kLarge = 1;
constexpr double kStartOffset = 1.35;
constexpr Duration kScaleTime = 100ms, kSnapTime = 200ms, kLastSnapTime = 100ms, kSweepTime = 1300ms, kFadeTime = 200ms;
constexpr Point kBridgeAt{-480, 160};
constexpr double kBridgeRaisedY = -40;
constexpr Point kManStart{-281, -117}, kWomanStart{178, -117};
constexpr Point kManMeets{-90.5, -131}, kWomanMeets{-9, -131};
constexpr double kFiguresDropFrom = -197;
// A wheel waits with its origin 40 beyond the screen's edge and slides to 120 inside it.
constexpr double kWheelInset = 120, kWheelOutside = 40, kWheelY = 270;
constexpr int kStarsASide = 8;
constexpr double kStarRise = 80;
constexpr Duration kStarFlight = 700ms, kStarSpread = 300ms, kSheetRetry = 100ms;
constexpr int kSheetTries = 30;  // Three seconds: a star sheet that never comes must not keep the cover on.

QixiControl& hub() { return QixiControl::getInstance(); }
QixiScene& scene() { return QixiScene::getInstance(); }

}  // namespace

// One portrait of a wheel, with its card count and the mark of the chosen pair.
class ScrollRoleBtn : public RSprite {
 public:
  ScrollRoleBtn(const InfoQixiNpc& info, int wheelType) : info_(info) {
    holder_ = add<RSprite>();
    if (const auto portrait = scene().bigImages->getBitmap("role/" + std::to_string(info.sys_matter_id))) {
      holder_->addChild(portrait);
      portrait->centerOn({});
    }
    holder_->setScale(kSmall);
    mark_ = addPicture({}, scene().bigImages, "已选");
    mark_->centerOn({0, 30});
    mark_->setAlpha(0);
    count_ = add<CBmpNumEasy>(info.card_num, 1);
    // The type is passed along because `wheelType_` is not set until the next line.
    placeCount(wheelType);
    wheelType_ = wheelType;
    // A draw has changed the counts by the time its panel closes, so they are read again then.
    listen(hub(), QixiControl::EVENT_CLOSE_CHOUJIANG, [this] { writeCount(); });
  }

  const InfoQixiNpc& getInfo() const { return info_; }
  bool select() const { return selected_; }
  void select(bool on) {
    if (selected_ == on) return;
    selected_ = on;
    markFade_ = tween(mark_, kScaleTime, {.alpha = on ? 1.0 : 0.0});
  }
  void setScale(bool large) {
    const double target = large ? kLarge : kSmall;
    if (holder_->scaleX() == target) return;
    // The card count shows on small portraits and is hidden on the enlarged one.
    count_->setVisible(!large);
    scaleTween_ = tween(holder_, kScaleTime, {.scale = target});
  }
  // Ends the scaling of the portrait and the fade that `hideSelectRole` puts on the button itself;
  // the mark's own fade goes on.
  void stopTweens() {
    Tween::kill(holder_);
    Tween::kill(this);
  }

 private:
  // `info_` is a copy, so the pair is fetched again from the scene's panel. The count is placed
  // after the update because its width depends on the digits.
  void writeCount() {
    const InfoQixiGroup* group = scene().infoPanel.getGroup(info_.type);
    if (group) info_ = wheelType_ == 1 ? group->left : group->right;
    count_->update(info_.card_num);
    placeCount(wheelType_);
  }
  // On the left wheel the number's lower right corner is held at 40, 40, so more digits grow
  // leftwards; on the right wheel its origin is fixed.
  void placeCount(int wheelType) {
    if (wheelType == 1)
      count_->setPosition(40 - count_->width(), 40 - count_->height());
    else
      count_->setPosition(-35, 15);
  }

  InfoQixiNpc info_;
  int wheelType_ = 1;
  Ref<RSprite> holder_;
  Ref<Bitmap> mark_;
  Ref<CBmpNumEasy> count_;
  bool selected_ = false;
  UniqueHandle markFade_, scaleTween_;
};

// One wheel: dragged, it turns the other with it; released, both bring one pair to the middle.
class ScrollRole : public RSprite {
 public:
  explicit ScrollRole(int type) : RSprite(true), manager_(type) {
    graphics().fillRect(type == 1 ? Rect{-120, -270, 230, 540} : Rect{-110, -270, 230, 540}, 0, 0);
    if (const auto arc = scene().bigImages->getBitmap("line")) {
      addChild(arc);
      if (type == 1) {
        arc->setPosition(10 - arc->width(), -arc->height() / 2);
      } else {
        // Flipped, the arc reaches leftwards from its x. With a width of 200 it covers -10 to 190
        // here, the mirror image of -190 to 10 on the left wheel.
        arc->setScaleX(-1);
        arc->setPosition(arc->width() - 10, -arc->height() / 2);
      }
    }
    // The wheels start turned 1.35 away from rest, in opposite directions, and `beginShow` sweeps
    // this to 0.
    offset_ = type == 1 ? -kStartOffset : kStartOffset;
    const auto& groups = scene().infoPanel.events;
    // Stops at the shorter of pairs and slots. `roles_` and `angles_` share one index, which is
    // also the pair's place in `events` and the slot's number.
    for (size_t i = 0; i < groups.size() && i < manager_.slotAngles().size(); ++i) {
      const auto role = add<ScrollRoleBtn>(type == 1 ? groups[i].left : groups[i].right, type);
      const double angle = manager_.middle() + manager_.relative(manager_.slotAngles()[i]) + offset_;
      role->setPosition(manager_.getPointFromAngle(angle));
      roles_.push_back(role);
      angles_.push_back(angle);
    }
    on(Mouse::kDown, [this] { startDrag(); });
    listen(hub(), QixiControl::EVENT_ROLL, [this] { followRoll(); });
    listen(hub(), QixiControl::EVENT_ROLL_OVER, [this] {
      // The dragged wheel has already started its own snap in `endDrag`, so the other one alone
      // looks up the chosen pair here.
      if (hub().rollRolePanelType != manager_.type()) setGroup(hub().selectGroup);
    });
  }

  void dispose() override {
    // The turn, the drag and the release are stopped before the portraits go, so that no callback
    // works on an emptied wheel.
    snap_.cancel();
    frames_.cancel();
    release_.cancel();
    roles_.clear();
    angles_.clear();
    RSprite::dispose();
  }

  // `offset` is the whole turn since rest, not an increment: each angle is worked out anew from
  // its slot, so small errors do not add up. Turning clears the marks; `markMiddle` sets one again
  // when the wheel rests.
  void addAngle(double offset) {
    for (size_t i = 0; i < roles_.size(); ++i) {
      angles_[i] = manager_.cutAngle(offset, manager_.slotAngles()[i]);
      roles_[i]->setPosition(manager_.getPointFromAngle(angles_[i]));
      roles_[i]->setScale(manager_.isNear(angles_[i]));
      roles_[i]->select(false);
    }
  }

  // Turns the wheel by the distance that `getNearSpace` gives for that pair's portrait; a type
  // that is not on the wheel changes nothing.
  void setGroup(int groupType) {
    for (size_t i = 0; i < roles_.size(); ++i)
      if (roles_[i]->getInfo().type == groupType) return snapBy(manager_.getNearSpace(angles_[i]), kSnapTime);
  }

  void hideSelectRole(bool hide) {
    const auto role = roleOf(hub().selectGroup);
    if (!role) return;
    // The fades below keep no handle, so an earlier one is ended here through its target, or a
    // fade out and a fade in would work against each other.
    role->stopTweens();
    if (hide) {
      role->setScale(false);
      tween(role, kFadeTime, {.alpha = 0.0});
    } else {
      role->setScale(true);
      tween(role, kFadeTime, {.alpha = 1.0});
    }
  }

  // Sweeps the wheel from its starting turn to 0, slightly past it and back through the easing.
  // `busy_` refuses drags meanwhile. At the end `done` runs first, then the third portrait is
  // snapped to its place, which makes the wheel busy for another 100 ms.
  void beginShow(Action done) {
    busy_ = true;
    settleAt(0);
    snap_ = tweenValue(offset_, 0, kSweepTime, [this](double offset) { addAngle(offset_ = offset); },
                       {.ease = Ease::BackOut, .onComplete = [this, done = std::move(done)] {
                          busy_ = false;
                          settleAt(std::nullopt);
                          markMiddle();
                          if (done) done();
                          if (roles_.size() > 2) snapBy(manager_.getNearSpace(angles_[2]), kLastSnapTime);
                        }});
  }

 private:
  // The portraits turn by a value that a tween moves, which no check of the screen follows: each says where the turn
  // leaves it, so that one judges a wheel in motion where it comes to rest, not where a portrait passes the screen's
  // edge on the way. None, while a finger turns the wheels.
  void settleAt(std::optional<double> offset) {
    for (size_t i = 0; i < roles_.size(); ++i) {
      RestingPose::settlesAt(
          *roles_[i],
          offset ? std::optional(manager_.getPointFromAngle(manager_.cutAngle(*offset, manager_.slotAngles()[i])))
                 : std::nullopt);
    }
  }

  Ref<ScrollRoleBtn> roleOf(int groupType) const {
    for (const auto& role : roles_)
      if (role->getInfo().type == groupType) return role;
    return nullptr;
  }

  // Enlarges and marks the first portrait found near the middle, so at most one is marked. It
  // relies on `addAngle` having cleared the others.
  void markMiddle() {
    for (size_t i = 0; i < roles_.size(); ++i)
      if (manager_.isNear(angles_[i])) {
        roles_[i]->setScale(true);
        roles_[i]->select(true);
        return;
      }
  }

  // `busy_` refuses a press during a sweep or a snap, and while the other wheel is being dragged,
  // since `followRoll` sets it too. Writing the type to the hub makes this wheel the leader of the
  // turn.
  void startDrag() {
    if (busy_ || roles_.empty()) return;
    busy_ = true;
    hub().rollRolePanelType = manager_.type();
    last_ = mouse();
    frames_ = onFrame([this] { dragStep(); });
    release_ = listen(Stage::get(), Stage::kPointerReleased, [this] { endDrag(); });
  }

  void dragStep() {
    settleAt(std::nullopt);
    const Point now = mouse();
    const double turn = manager_.getAddAngle(last_, now);
    // No usable angle comes out of this move: `last_` stays, so the next frame measures from the
    // last good point.
    if (!std::isfinite(turn)) return;
    offset_ += turn;
    addAngle(offset_);
    last_ = now;
    // The turn must be in the hub before the event goes out, as the other wheel reads it there.
    hub().rollAddAngle = turn;
    hub().send(QixiControl::EVENT_ROLL);
  }

  // The leader hears its own event and ignores it. The other wheel takes the turn with the
  // opposite sign, so 0.1 on one is -0.1 on the other and the two move as mirror images.
  void followRoll() {
    if (hub().rollRolePanelType == manager_.type()) return;
    busy_ = true;
    settleAt(std::nullopt);
    offset_ -= hub().rollAddAngle;
    addAngle(offset_);
  }

  // The first portrait near the middle decides the pair. It is stored in the hub before the two
  // events, because the other wheel snaps to `selectGroup` as soon as it hears of the end of the
  // roll.
  void endDrag() {
    frames_.cancel();
    release_.cancel();
    for (size_t i = 0; i < roles_.size(); ++i) {
      if (!manager_.isNear(angles_[i])) continue;
      snapBy(manager_.getNearSpace(angles_[i]), kSnapTime);
      hub().selectGroup = roles_[i]->getInfo().type;
      hub().send(QixiControl::EVENT_ROLL_OVER);
      hub().send(QixiControl::EVENT_SELECT_GROUP);
      return;
    }
  }

  // Turns by `change` from the present offset. Each step is written back to `offset_`, so the next
  // drag goes on from where the wheel came to rest, and `busy_` holds off drags until then.
  void snapBy(double change, Duration time) {
    busy_ = true;
    settleAt(offset_ + change);
    snap_ = tweenValue(offset_, offset_ + change, time, [this](double offset) { addAngle(offset_ = offset); },
                       {.onComplete = [this] {
                         busy_ = false;
                         settleAt(std::nullopt);
                         markMiddle();
                       }});
  }

  ScrollRoleManager manager_;
  std::vector<Ref<ScrollRoleBtn>> roles_;
  std::vector<double> angles_;
  double offset_ = 0;
  bool busy_ = false;
  Point last_;
  UniqueHandle snap_, frames_, release_;
};

// The bridge, with the two figures that walk together on it before a draw.
class QixiBridge : public RSprite {
 public:
  QixiBridge() {
    const auto& sheet = scene().bigImages;
    man_ = addPicture(kManStart, sheet, "nan");
    woman_ = addPicture(kWomanStart, sheet, "nv");
    bridge_ = addPicture(kBridgeAt, sheet, "桥");
    // The parts stay invisible until `beginShow` fades them in.
    for (const auto& part : {man_, woman_, bridge_}) part->setAlpha(0);
  }

  void dispose() override {
    // The tweens here keep no handles, so they are ended through their targets before the base
    // class disposes of the sprite.
    for (const auto& part : {man_, woman_, bridge_}) Tween::kill(part);
    RSprite::dispose();
  }

  // The bridge fades in and has risen by 400 ms; the figures fade in from 500 ms at the height of
  // -197 and drop to -117 between 700 and 1000 ms. Both drops have the same timing, so `done`
  // hangs on one of them.
  void beginShow(Action done) {
    tween(bridge_, kFadeTime, {.alpha = 1.0});
    tween(bridge_, 300ms, {.y = kBridgeRaisedY}, {.delay = 100ms});
    man_->setY(kFiguresDropFrom);
    woman_->setY(kFiguresDropFrom);
    for (const auto& figure : {man_, woman_}) tween(figure, kFadeTime, {.alpha = 1.0}, {.delay = 500ms});
    tween(man_, 300ms, {.y = kManStart.y}, {.delay = 700ms});
    tween(woman_, 300ms, {.y = kWomanStart.y}, {.delay = 700ms, .onComplete = std::move(done)});
  }

  // A drop still running is ended first, or it would fight the walk over the figures' y.
  void move() {
    Tween::kill(man_);
    Tween::kill(woman_);
    tween(man_, 500ms, {.x = kManMeets.x, .y = kManMeets.y});
    tween(woman_, 500ms, {.x = kWomanMeets.x, .y = kWomanMeets.y});
  }

  // Ends a walk in progress, which would otherwise overwrite the starting places on its next
  // frame.
  void initPosition() {
    Tween::kill(man_);
    Tween::kill(woman_);
    man_->setPosition(kManStart);
    woman_->setPosition(kWomanStart);
  }

 private:
  Ref<Bitmap> man_, woman_, bridge_;
};

// Eight blue stars from the left and eight pink from the right fly to the middle and scatter.
class QixiXingPanel : public RSprite {
 public:
  QixiXingPanel(Point left, Point right, Point centre, Action onComplete)
      : left_(left), right_(right), centre_(centre), onComplete_(std::move(onComplete)) {}

  void dispose() override {
    stars_.clear();
    sheet_ = nullptr;
    // With the callback gone, a late `finish` cannot open the draw panel.
    onComplete_ = {};
    RSprite::dispose();
  }

  // Calls itself every 100 ms until the sheet is loaded. After 30 failed tries it gives up and
  // finishes without stars, so the draw still goes on. The count is reset by success alone: after
  // giving up, a later call makes one check before it finishes again.
  void play() {
    if (!sheet_) sheet_ = CBigImages::open(*this, "assets/images/effects/qixi/xing", {}, {.isFrameData = true});
    if (!sheet_->isOK()) {
      if (++tries_ > kSheetTries) return finish();
      retry_ = after(kSheetRetry, [this] { play(); });
      return;
    }
    tries_ = 0;
    // The stars are made once and reused by later draws. Blue ones take places 0 to 7 and pink
    // ones 8 to 15, which the loop below relies on.
    if (stars_.empty())
      for (const char* prefix : {"蓝", "粉"})
        for (int i = 0; i < kStarsASide; ++i)
          stars_.push_back(keep(make<MovieBigImages>(sheet_, prefix, 0, 0, 10000, Action{}, false, false, true)));
    for (int i = 0; i < kStarsASide; ++i) {
      fly(*stars_[i], left_, i);
      fly(*stars_[kStarsASide + i], right_, i);
    }
  }

 private:
  // Resets angle, alpha, scale and place, as a reused star still has the values its last scatter
  // left. Later stars are smaller and start later: star 0 has scale 1 and no delay, star 7 has
  // 0.44 and 105 ms. The path bends through a point halfway across and 80 above the centre.
  void fly(MovieBigImages& star, Point from, int i) {
    const auto render = star.getRender();
    render->setRotation(Random::below(361));
    render->setAlpha(1);
    render->setScale(1 - 0.08 * i);
    render->setPosition(from);
    addChild(render);
    star.play();
    const Point through{(centre_.x + from.x) / 2, centre_.y - kStarRise};
    tween(render, kStarFlight, {.x = centre_.x, .y = centre_.y},
          {.delay = std::chrono::duration_cast<Duration>(15ms * i), .through = {through}, .onComplete = [this, &star] {
             scatter(star);
           }});
  }

  // After a short random pause the star drifts from the centre in a random direction while it
  // grows and fades a little. It is then taken off the stage but stays in `stars_` for the next
  // draw.
  void scatter(MovieBigImages& star) {
    const double direction = Random::real() * 2 * std::numbers::pi;
    const double radius = 35 + Random::below(41);
    const auto pause = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(0.1 + Random::real() * 0.1));
    const auto render = star.getRender();
    tween(render, kStarSpread,
          {.x = centre_.x + radius * std::cos(direction),
           .y = centre_.y + radius * std::sin(direction),
           .scale = 1.2,
           .alpha = 0.8},
          {.delay = pause, .onComplete = [this, &star] {
             star.stop();
             removeChild(star.getRender());
             // All sixteen stars must have ended, as their pauses differ and the last to start
             // need not be the last to end.
             if (++finished_ == static_cast<int>(stars_.size())) finish();
           }});
  }

  void finish() {
    // Zeroed before the callback, so that the next flight counts from the beginning.
    finished_ = 0;
    if (onComplete_) onComplete_();
  }

  Point left_, right_, centre_;
  Action onComplete_;
  Ref<CBigImages> sheet_;
  std::vector<Ref<MovieBigImages>> stars_;
  int finished_ = 0;
  int tries_ = 0;
  UniqueHandle retry_;
};

}  // namespace qixi

using namespace qixi;

QixiCenter::QixiCenter() : RSprite(true) {
  const int width = GameManager::windowsWidth, height = GameManager::windowsHeight;
  // Centres the stage in the height that is left below the top 90 pixels.
  int margin = (height - 90 - static_cast<int>(kHeight)) / 2;
  if (margin + kHeight > height) margin = height - static_cast<int>(kHeight);
  setXY(0, margin + 90);
  bridge_ = addAt<QixiBridge>({width / 2.0, kHeight / 2 - 50});
  left_ = addAt<ScrollRole>({-kWheelOutside, kWheelY}, 1);
  right_ = addAt<ScrollRole>({width + kWheelOutside, kWheelY}, 2);
  // The stars start where the wheels wait outside the screen and meet 70 above the bridge's
  // origin. Their end takes off the cover that `beginMovie` put on.
  stars_ = add<QixiXingPanel>(Point{-kWheelOutside, kWheelY}, Point{width + kWheelOutside, kWheelY},
                              Point{width / 2.0, bridge_->y() - 70}, [] {
                                scene().setMaskPanel(false);
                                QixiChoujiangPanel::open();
                              });
  listen(scene(), QixiScene::EVENT_SHOW_COMPELTE, [this] { beginShow(); });
  listen(hub(), QixiControl::EVENT_BEGIN_MOVIE, [this] { beginMovie(); });
  listen(hub(), QixiControl::EVENT_CLOSE_CHOUJIANG, [this] { closeChoujiang(); });
}

void QixiCenter::dispose() {
  RSprite::dispose();
  bridge_ = nullptr;
  left_ = right_ = nullptr;
  stars_ = nullptr;
}

// The steps are chained by callbacks under the cover: 1000 ms for the bridge, 300 ms for the
// wheels to slide in and 1300 ms for the sweep. The slides are equally long, so the right one's
// end starts both sweeps.
void QixiCenter::beginShow() {
  scene().setMaskPanel(true);
  const double width = GameManager::windowsWidth;
  bridge_->beginShow([this, width] {
    tween(left_, 300ms, {.x = kWheelInset});
    tween(right_, 300ms, {.x = width - kWheelInset}, {.onComplete = [this] {
            const auto sweepDone = [] {
              scene().setMaskPanel(false);
              hub().send(QixiControl::EVENT_SELECT_GROUP);
            };
            left_->beginShow(sweepDone);
            right_->beginShow(sweepDone);
          }});
  });
}

// The cover stays on until the stars have finished, so no wheel can be turned while the chosen
// portraits are hidden.
void QixiCenter::beginMovie() {
  scene().setMaskPanel(true);
  bridge_->move();
  stars_->play();
  left_->hideSelectRole(true);
  right_->hideSelectRole(true);
}

// Undoes `beginMovie`: the figures return to their starting places and the chosen portraits fade
// back in, enlarged.
void QixiCenter::closeChoujiang() {
  bridge_->initPosition();
  left_->hideSelectRole(false);
  right_->hideSelectRole(false);
}
