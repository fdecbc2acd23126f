/*
 * Runs tweens frame by frame and can show where they will come to rest. `startTween` and
 * `tweenValue` make a `Run`, aim it and launch it, which lists it in `running()` and has it
 * stepped each frame. `step` turns the time gone into an eased share, and `show` writes that share
 * to the target's properties or hands it to a function. A run that begins takes its properties
 * from runs begun before it. `RestingPose` asks the listed runs for their resting values, sets
 * them and later restores the old ones.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/RestingPose.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/base/Loop.h"
#include "platform/base/Pending.h"
#include "platform/display/DisplayObject.h"

namespace {

// Tracks are matched by the address of the constants below, so a property must have just one of
// them.
struct Property {
  double (DisplayObject::*get)() const;
  void (DisplayObject::*set)(double);
};

using D = DisplayObject;
constexpr Property kX{&D::x, &D::setX};
constexpr Property kY{&D::y, &D::setY};
constexpr Property kScaleX{&D::scaleX, &D::setScaleX};
constexpr Property kScaleY{&D::scaleY, &D::setScaleY};
constexpr Property kWidth{&D::width, &D::setWidth};
constexpr Property kHeight{&D::height, &D::setHeight};
constexpr Property kRotation{&D::rotation, &D::setRotation};
constexpr Property kRotationY{&D::rotationY, &D::setRotationY};
constexpr Property kAlpha{&D::alpha, &D::setAlpha};

// One property's way from its start to its end value.
struct Track {
  const Property* property;
  double from;
  double to;
  std::vector<double> controls;

  // With control points: a chain of quadratic curves that join midway between neighbouring controls.
  double at(double share) const {
    // At 1 the end value comes out exactly. With the Back and Elastic curves a share may fall
    // outside 0 to 1, and the value then passes beyond the ends.
    if (controls.empty() || share == 1) return std::lerp(from, to, share);
    const int count = static_cast<int>(controls.size());
    // The share is split evenly among the curves, one for each control. With controls 20 and 60
    // between 0 and 100, the join is at 40; a share of 0.25 is halfway along the first curve, from
    // 0 by 20 to 40, and gives 20. The clamp keeps an overshooting share on the first or last
    // curve.
    const int i = std::clamp(static_cast<int>(share * count), 0, count - 1);
    const double t = share * count - i;
    const double start = i == 0 ? from : (controls[i - 1] + controls[i]) / 2;
    const double end = i == count - 1 ? to : (controls[i] + controls[i + 1]) / 2;
    return std::lerp(std::lerp(start, controls[i], t), std::lerp(controls[i], end, t), t);
  }

  // Chooses the controls so that the joins fall on the given points.
  void passThrough(const std::vector<double>& points) {
    // Each further control mirrors the one before it in a point, which makes the point their
    // middle. From 0 through 40 to 100, the first control is 40 - 100 / 4 = 15 and the next 2 * 40
    // - 15 = 65, so they join at 40. Needs at least one point.
    const double second = points.size() > 1 ? points[1] : to;
    controls = {points[0] - (second - from) / 4};
    for (const double point : points) controls.push_back(2 * point - controls.back());
  }
};

std::vector<Track> tracksFor(const TweenProps& p) {
  const std::pair<const Property*, std::optional<double>> wanted[] = {{&kX, p.x},
                                                                      {&kY, p.y},
                                                                      {&kScaleX, p.scaleX ? p.scaleX : p.scale},
                                                                      {&kScaleY, p.scaleY ? p.scaleY : p.scale},
                                                                      {&kWidth, p.width},
                                                                      {&kHeight, p.height},
                                                                      {&kRotation, p.rotation},
                                                                      {&kRotationY, p.rotationY},
                                                                      {&kAlpha, p.autoAlpha ? p.autoAlpha : p.alpha}};
  std::vector<Track> tracks;
  for (const auto& [property, value] : wanted) {
    if (value) tracks.push_back({property, *value, *value});
  }
  return tracks;
}

class Run;
// `launch` adds a run and `onEnd` takes it out, so code that walks this list must not end runs on
// the way.
std::vector<Run*>& running() { return singleton<std::vector<Run*>>(); }

class Run : public Job, public std::enable_shared_from_this<Run> {
 public:
  // `start_` is declared before `options_`, so the delay is read before the options are moved
  // from. A negative time counts as 0.
  Run(Duration time, TweenOptions options)
      : time_(std::max(time, Duration())), start_(Loop::elapsed() + options.delay), options_(std::move(options)) {}

  // A "from" tween jumps to the given values at once and runs back to the present ones.
  void aimAt(DisplayObject& target, const TweenProps& props, bool isFrom) {
    target_ = &target;
    tracks_ = tracksFor(props);
    hidesAtZero_ = props.autoAlpha.has_value();
    readsStart_ = !isFrom;
    if (isFrom) {
      for (Track& track : tracks_) track.to = (target.*track.property->get)();
      show(0);
    }
    target.own(shared_from_this());
  }
  void aimAt(std::function<void(double)> apply) { apply_ = std::move(apply); }

  Handle launch(Object& owner) {
    running().push_back(this);
    // The captured pointer keeps the run alive while it is stepped; `onEnd` cancels the frame job
    // and so lets it go.
    frames_ = Loop::eachFrame(Loop::FrameStep::Tweens, [self = shared_from_this()] { self->step(); });
    // Without a delay it takes over at once, so that the older tween does not move the object one frame more.
    if (options_.delay <= Duration()) begin();
    const Handle job = owner.own(shared_from_this());
    Pending::note(owner, job, options_.repeat != TweenOptions::kForever);
    return job;
  }

  bool moves(const DisplayObject* object) const { return object && target_ == object; }
  bool begun() const { return begun_; }

  // Where each property will rest: at the end, or back at the start after an odd number of yoyo repeats or in an
  // endless tween. A property whose start is not read yet rests at its end.
  template <class Each>
  void forEachRest(Each each) const {
    if (!target_) return;
    const bool endless = options_.repeat == TweenOptions::kForever;
    // One yoyo repeat runs there and back and so rests at the start; two rest at the far end.
    const bool backAtStart = endless || (options_.yoyo && options_.repeat % 2 != 0);
    for (const Track& track : tracks_) {
      // The start is whatever the property will hold when the run begins, so its present value is
      // left alone.
      if (backAtStart && !begun_ && readsStart_) continue;
      each(*target_, *track.property, backAtStart ? track.at(0) : track.at(1),
           hidesAtZero_ && track.property == &kAlpha);
    }
  }

  void finish() {
    // A run finished during its delay still reads its start values and takes over its properties
    // first, but `onStart` is not called.
    if (!begun_) begin();
    show(options_.yoyo && options_.repeat % 2 != 0 ? 0 : 1);
    // Copied out before `cancel`, as `onEnd` empties the options. It is called last, when this run
    // is no longer listed, so it can start a new tween of the same object.
    const Action onComplete = options_.onComplete;
    if (!active()) return;
    cancel();
    if (onComplete) onComplete();
  }

 private:
  void begin() {
    begun_ = true;
    if (!target_) return;
    for (Track& track : tracks_) {
      if (readsStart_) track.from = (target_->*track.property->get)();
      // Bent after the start is read, since `passThrough` works from it.
      if (track.property == &kX) bend(track, &Point::x);
      if (track.property == &kY) bend(track, &Point::y);
    }
    std::vector<std::shared_ptr<Run>> outdone;
    // Runs still in their delay keep their tracks and take over in turn when they begin. An older
    // run of x and y that loses x goes on with y; one that loses its last track is cancelled,
    // without its `onComplete`.
    for (Run* other : running()) {
      if (other == this || !other->begun_ || !other->moves(target_)) continue;
      const auto taken = std::erase_if(other->tracks_, [this](const Track& track) { return drives(track.property); });
      // Collected first, as cancelling changes the list being walked. A run that had no tracks to
      // lose is left running.
      if (taken > 0 && other->tracks_.empty()) outdone.push_back(other->shared_from_this());
    }
    for (const auto& other : outdone) other->cancel();
  }

  bool drives(const Property* property) const {
    return std::any_of(tracks_.begin(), tracks_.end(), [&](const Track& track) { return track.property == property; });
  }

  void bend(Track& track, double Point::* axis) const {
    std::vector<double> values;
    for (const Point& point : options_.through.empty() ? options_.controls : options_.through) {
      values.push_back(point.*axis);
    }
    if (options_.through.empty()) {
      track.controls = std::move(values);
    } else {
      track.passThrough(values);
    }
  }

  void step() {
    const Duration gone = Loop::elapsed() - start_ + Duration(1e-6);
    if (gone < Duration()) return;
    if (!begun_) begin();
    // Emptied as it is taken, so it is called once, after the start values are read.
    if (const Action onStart = std::exchange(options_.onStart, nullptr)) onStart();
    if (!active()) return;

    const Duration cycle = time_ + options_.repeatDelay;
    const bool endless = options_.repeat == TweenOptions::kForever;
    // The pause after the last round is not waited out: 1 s with 2 repeats and a pause of 0.5 s
    // ends at 1.5 * 2 + 1 = 4 s. A time of 0 finishes at once, even when endless, which also keeps
    // it from the division below.
    if (time_ == Duration() || (!endless && gone >= cycle * options_.repeat + time_)) return finish();
    const double round = std::floor(gone / cycle);
    // With the same times, 1.2 s gone is round 0, held at share 1 through the pause; 1.75 s is
    // round 1 at 0.25, which a yoyo turns into 0.75 before easing.
    const double share = std::min((gone - cycle * round) / time_, 1.0);
    show(eased(options_.ease, options_.yoyo && std::fmod(round, 2) != 0 ? 1 - share : share));
  }

  // The callbacks are copied, since any of them may end this tween.
  void show(double share) {
    // Size and target are checked again for each track, as a setter may lead to code that ends
    // this run or takes tracks from it.
    for (size_t i = 0; i < tracks_.size() && target_; ++i) (target_->*tracks_[i].property->set)(tracks_[i].at(share));
    if (target_ && hidesAtZero_ && drives(&kAlpha)) target_->setVisible(target_->alpha() > 0);
    if (const auto apply = apply_) apply(share);
    if (const Action onUpdate = options_.onUpdate; onUpdate && begun_) onUpdate();
  }

  void onEnd() override {
    std::erase(running(), this);
    target_ = nullptr;
    options_ = {};
    apply_ = nullptr;
    if (const auto frames = std::exchange(frames_, nullptr)) frames->cancel();
  }

  const Duration time_;
  const Duration start_;
  TweenOptions options_;
  DisplayObject* target_ = nullptr;  // It owns the tween, and so ends it before going away.
  std::vector<Track> tracks_;
  std::function<void(double)> apply_;
  std::shared_ptr<Job> frames_;
  bool hidesAtZero_ = false;
  bool readsStart_ = true;
  bool begun_ = false;
};

Handle startTween(Object& owner, DisplayObject& target, Duration time, const TweenProps& props, TweenOptions options,
                  bool isFrom) {
  const auto run = std::make_shared<Run>(time, std::move(options));
  run->aimAt(target, props, isFrom);
  return run->launch(owner);
}

}  // namespace

Handle Object::tween(Arg<DisplayObject> target, Duration time, const TweenProps& to) {
  return tween(target, time, to, {});
}

Handle Object::tween(Arg<DisplayObject> target, Duration time, const TweenProps& to, TweenOptions options) {
  return startTween(*this, *target, time, to, std::move(options), false);
}

Handle Object::tweenFrom(Arg<DisplayObject> target, Duration time, const TweenProps& from) {
  return tweenFrom(target, time, from, {});
}

Handle Object::tweenFrom(Arg<DisplayObject> target, Duration time, const TweenProps& from, TweenOptions options) {
  return startTween(*this, *target, time, from, std::move(options), true);
}

Handle Object::tweenValue(double from, double to, Duration time, std::function<void(double)> apply) {
  return tweenValue(from, to, time, std::move(apply), {});
}

Handle Object::tweenValue(double from, double to, Duration time, std::function<void(double)> apply,
                          TweenOptions options) {
  const auto run = std::make_shared<Run>(time, std::move(options));
  run->aimAt([=, apply = std::move(apply)](double share) { apply(std::lerp(from, to, share)); });
  return run->launch(*this);
}

void Tween::kill(Arg<DisplayObject> target, bool complete) {
  // Gathered first, as ending a run changes the list. Tweens that a completion starts are not
  // among them and go on.
  std::vector<std::shared_ptr<Run>> found;
  for (Run* run : running()) {
    if (run->moves(target.get())) found.push_back(run->shared_from_this());
  }
  for (const auto& run : found) {
    if (complete && run->active()) run->finish();
    run->cancel();
  }
}

bool Tween::isTweening(Arg<DisplayObject> target) {
  return std::any_of(running().begin(), running().end(), [&](const Run* run) { return run->moves(target.get()); });
}

std::pair<double, double> Tween::restingScale(const DisplayObject& target) {
  std::pair<double, double> rest{target.scaleX(), target.scaleY()};
  for (const Run* run : running()) {  // In the order they began: a later one takes over what it drives.
    if (!run->moves(&target)) continue;
    run->forEachRest([&rest](DisplayObject&, const Property& property, double value, bool) {
      if (&property == &kScaleX) rest.first = value;
      if (&property == &kScaleY) rest.second = value;
    });
  }
  return rest;
}

namespace {

struct Settling {
  Weak<DisplayObject> object;  // Expired once the object is disposed, even if another takes its address.
  Point rest;
};

std::unordered_map<const DisplayObject*, Settling>& settling() {
  return singleton<std::unordered_map<const DisplayObject*, Settling>>();
}

struct Laid {
  Weak<DisplayObject> object;  // As in `Settling`.
  std::function<void()> lay;
};

// In the order they were declared, so that every pose lays them alike.
std::vector<std::pair<const DisplayObject*, Laid>>& laid() {
  return singleton<std::vector<std::pair<const DisplayObject*, Laid>>>();
}

}  // namespace

void RestingPose::settlesAt(DisplayObject& object, std::optional<Point> rest) {
  auto& all = settling();
  std::erase_if(all, [](const auto& entry) { return !entry.second.object; });
  if (rest) {
    all[&object] = {&object, *rest};
  } else {
    all.erase(&object);
  }
}

void RestingPose::laidBy(DisplayObject& object, std::function<void()> lay) {
  auto& all = laid();
  std::erase_if(all, [&](const auto& entry) { return !entry.second.object || entry.first == &object; });
  if (lay) all.push_back({&object, {&object, std::move(lay)}});
}

bool RestingPose::isSettling(const DisplayObject& object) {
  const auto& all = settling();
  const auto found = all.find(&object);
  // The address alone could belong to a later object, so the weak reference must still lead to
  // this one.
  if (found == all.end() || found->second.object.get() != &object) return false;
  constexpr double kAtItsPlace = 1;  // Pixels: a resting ball trembles by one while its graph is held.
  const Point rest = found->second.rest;
  return std::abs(object.x() - rest.x) > kAtItsPlace || std::abs(object.y() - rest.y) > kAtItsPlace;
}

// Tweens are applied after the settling places, so a tweened x wins over a settling one.
RestingPose::RestingPose(Until until) {
  for (const auto& [address, entry] : settling()) {
    DisplayObject* object = entry.object.get();
    if (!object || object != address) continue;
    held_.push_back({object, &DisplayObject::x, &DisplayObject::setX, object->x()});
    held_.push_back({object, &DisplayObject::y, &DisplayObject::setY, object->y()});
    object->setPosition(entry.rest.x, entry.rest.y);
  }
  const std::vector<Run*> runs = running();  // In the order they began: a later one takes over what it drives.
  for (const Run* run : runs) {
    if (until == Until::kStanding && !run->begun()) continue;
    run->forEachRest([this](DisplayObject& object, const Property& property, double rest, bool hidesAtZero) {
      // Holds the value from just before this change: with x at 10 and two runs resting at 50 and
      // 80, the entries are 10 and 50.
      held_.push_back({&object, property.get, property.set, (object.*property.get)()});
      (object.*property.set)(rest);
      if (hidesAtZero) {
        shown_.emplace_back(&object, object.visible());
        object.setVisible(object.alpha() > 0);
      }
    });
  }
  // Laid last, from where all else rests. A copy, as a lay might declare another.
  const auto lays = laid();
  for (const auto& [address, entry] : lays) {
    DisplayObject* object = entry.object.get();
    if (!object || object != address) continue;
    held_.push_back({object, &DisplayObject::x, &DisplayObject::setX, object->x()});
    held_.push_back({object, &DisplayObject::y, &DisplayObject::setY, object->y()});
    entry.lay();
  }
}

RestingPose::~RestingPose() {
  for (auto at = shown_.rbegin(); at != shown_.rend(); ++at) at->first->setVisible(at->second);
  // Backwards, so that the oldest value is written last: in that example x goes from 80 to 50 and
  // then to 10. The pointers are bare, so the objects must outlive the pose.
  for (auto at = held_.rbegin(); at != held_.rend(); ++at) (at->object->*at->set)(at->was);
}
