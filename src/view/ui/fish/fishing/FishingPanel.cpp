/*
 * Plays the river's side of a round and reports its outcome through two callbacks. begin starts
 * the throw and a short clock; when that runs out, bite shows the float, a press target and a
 * blinking hint, and starts the strike clock. A press in time plays the pull and ends in
 * onCaught_, while a clock that runs out ends in onEscaped_. The net is a separate animation,
 * loaded on first use and replayed afterwards. FishMovieClip and FishMovieWang hold the two
 * animations, and initFish puts the scene back to rest.
 */
#include "view/ui/fish/fishing/FishingPanel.h"

#include <array>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/AssetFiles.h"
#include "core/sound/SoundManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/movie/MovieClip.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/movie/PMovieTeXiao.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fish/fishing/FishRules.h"

namespace {

constexpr int kCastText = 31014;
constexpr int kEscapedText = 31015;
constexpr int kHintText = 31109;
constexpr double kRiverTop = 90;
constexpr Rect kBand{0, 160, 960, 450};
constexpr Duration kBlink = 500ms;
constexpr Duration kHandSound = 1000ms;
constexpr int kNetFps = 20;
constexpr std::array<const char*, 3> kThrows{"fish_left", "fish_center", "fish_right"};
// Top left corners of the 100 by 100 press target. Each float below lies inside its square, as
// (342, 452) does in the one from (295, 395) to (395, 495), so the two tables have to change
// together.
constexpr std::array<Point, 3> kTargets{Point{295, 395}, Point{440, 380}, Point{630, 400}};
constexpr std::array<Point, 3> kFloats{Point{342, 452}, Point{478, 435}, Point{670, 457}};

// Places count from 1 and are clamped, so the tables are never read out of range: 0 gives index 0,
// 2 gives 1 and 7 gives 2.
int index(int place) { return std::clamp(place, 1, 3) - 1; }

}  // namespace

// The three throw animations and the float. A throw file's first child's first child is the timeline, labelled
// "start", "stop", "stop_2" (which loops back to "stop" while the float waits) and "fish", the pull.
class FishMovieClip : public RSprite {
 public:
  static constexpr EventType<> kPulled = Events::kComplete;

  FishMovieClip() {
    float_ = add<PMovieTeXiao>("fish_coming", 0, 0, 0);
    float_->setVisible(false);
  }

  int type() const { return place_; }

  void throwFish(int place) {
    SoundManager::getInstance().playTexiaoSound("fish_throw");
    place_ = place;
    stopMovie();
    Ref<PMovieClip>& file = files_[index(place)];
    // Each place's clip is loaded once and kept. A later throw there starts at once, while the
    // first waits for the load.
    if (file) return startThrow();
    file = add<PMovieTeXiao>(kThrows[index(place)]);
    listen(file, Events::kComplete, [this, place] {
      // A clip that finishes loading after another place has been thrown to must not start, so the
      // place asked for is compared with the current one.
      if (place == place_) startThrow();
    });
  }

  void comeFish(bool shown) {
    float_->setVisible(shown);
    if (!shown) return float_->stop();
    // Added anew each time, because throw clips may have joined the children after the float.
    addChild(float_, kFloats[index(place_)]);
    SoundManager::getInstance().playTexiaoSound("fish_coming");
    float_->play();
  }

  // Plays the pull; without a loaded timeline the catch is reported at once.
  void fishing() {
    MovieClip* line = timeline();
    // This ends the waiting loop and hides the float before the pull takes over the frame handler.
    stopMovie();
    after(kHandSound, [] { SoundManager::getInstance().playTexiaoSound("fish_hand"); });
    if (!line) return emit(kPulled);
    line->gotoAndPlay("fish");
    frames_ = onFrame([this] {
      MovieClip* clip = timeline();
      if (!clip || clip->currentFrame() < clip->totalFrames()) return;
      // The handler is cancelled before the report, so one pull gives one kPulled.
      stopMovie();
      emit(kPulled);
    });
  }

  void stopMovie() {
    frames_.cancel();
    comeFish(false);
    if (MovieClip* line = timeline()) line->gotoAndStop(1);
  }

 private:
  // Looks the timeline up anew on each call and returns null while the file is not loaded or is
  // built differently; callers then skip the playing.
  MovieClip* timeline() const {
    const Ref<PMovieClip>& file = files_[index(place_)];
    if (!file || !file->getMC()) return nullptr;
    auto* outer = file->getMC()->numChildren() > 0 ? dynamic_cast<Sprite*>(file->getMC()->childAt(0).get()) : nullptr;
    return outer && outer->numChildren() > 0 ? dynamic_cast<MovieClip*>(outer->childAt(0).get()) : nullptr;
  }

  void startThrow() {
    for (const auto& file : files_) {
      // Clips of earlier throws stay loaded as children, so all but the current one are hidden.
      if (file) file->setVisible(file == files_[index(place_)]);
    }
    MovieClip* line = timeline();
    if (!line) return;
    line->gotoAndPlay("start");
    frames_ = onFrame([this] {
      if (MovieClip* clip = timeline(); clip && clip->currentFrameLabel() == "stop_2") clip->gotoAndPlay("stop");
    });
  }

  int place_ = 1;
  std::array<Ref<PMovieClip>, 3> files_;
  Ref<PMovieTeXiao> float_;
  UniqueHandle frames_;
};

// The net, a frame animation of its own sheet played once at 20 frames a second.
class FishMovieWang : public RSprite {
 public:
  // The loading sign opened here is closed on success and on failure alike; a new way out of the
  // load has to close it too.
  FishMovieWang(Action onDone, bool autoPlay) : onDone_(std::move(onDone)) {
    RCircleLoading::showAlpha();
    sheet_ = CBigImages::open(
        *this, "assets/images/effects/fish/wang",
        [this, autoPlay] {
          RCircleLoading::close();
          movie_ = keep(make<MovieBigImages>(sheet_, "", 0, 0, 1, [this] { finished(); }, false, false));
          movie_->setFps(kNetFps);
          addChild(movie_->getRender());
          if (autoPlay) play();
        },
        {.isFrameData = true});
    // Without its picture the net still brings its catch.
    listen(sheet_, CBigImages::kFailed, [this, autoPlay] {
      RCircleLoading::close();
      broken_ = true;
      // With autoPlay nobody calls play for this round, so the failure itself has to report the
      // end.
      if (autoPlay && onDone_) onDone_();
    });
  }

  void play() {
    // After a failed load later rounds are reported as done at once, without an animation.
    if (broken_ && onDone_) return onDone_();
    if (!movie_) return;
    movie_->getRender()->setVisible(true);
    movie_->play();
  }

 private:
  void finished() {
    // Hidden before the report, so the last frame does not stay over the river; play shows it
    // again.
    movie_->getRender()->setVisible(false);
    if (onDone_) onDone_();
  }

  Action onDone_;
  bool broken_ = false;
  Ref<CBigImages> sheet_;
  Ref<MovieBigImages> movie_;
};

Point FishingPanel::targetOf(int place) { return kTargets[index(place)]; }

FishingPanel::FishingPanel(int scene, Action onCaught, Action onEscaped)
    : RSprite(true), scene_(scene < 1 ? 1 : scene), onCaught_(std::move(onCaught)), onEscaped_(std::move(onEscaped)) {
  // The scene number picks the river's picture here and the net's position later; values below 1
  // have become 1.
  addAt<CSpriteImageCache>({0, kRiverTop}, concat("assets/images/ui/fishUI/riverBg/", scene_));
  add<PMovieTeXiao>("fishs", 0, kRiverTop, 10000000, Action{}, true);
  throws_ = add<FishMovieClip>();
  const auto band = add<Shape>();
  band->graphics().fillRect(kBand, 0x000000);
  // Throws and float are drawn only within the band, from y 160 to 610.
  throws_->setMask(band);
  listen(throws_, FishMovieClip::kPulled, [this] {
    if (onCaught_) onCaught_();
  });

  // A text field is drawn once into its picture, which the blinking only shows and hides.
  const auto hint = RTextField::label({}, Lan::t(kHintText), {.color = 0xFFEA00, .size = 30});
  hint->setFilters({RFilter::BORDER_BLACK});
  hint_ = addChild(hint);
  hint_->setPosition((GameManager::windowsWidth - hint_->width()) / 2, 340);
  hint_->setVisible(false);

  target_ = addAt<RSprite>({}, true);
  // A fill without opacity: the square is there to take the press, and bite moves it to the thrown
  // place.
  target_->graphics().fillRect({0, 0, 100, 100}, 0, 0);
  target_->setVisible(false);
  bindCardPress(*target_, {}, [this] { strike(); });

  // The two clocks hand over to each other: begin sets the first, whose end is the bite, and bite
  // sets the second, whose end is the escape.
  biteClock_ = make<PCountdown>(*this, 1, nullptr, [this] { bite(); });
  strikeClock_ = make<PCountdown>(*this, kStrikeSeconds, nullptr, [this] { escape(); });
}

void FishingPanel::dispose() {
  // The blink re-arms itself and the clocks call back into this panel, so they are stopped before
  // the children go.
  blinking_.cancel();
  if (biteClock_) biteClock_->dispose();
  if (strikeClock_) strikeClock_->dispose();
  RSprite::dispose();
  throws_ = nullptr;
  net_ = nullptr;
}

void FishingPanel::begin(int place) {
  throws_->throwFish(place);
  // Clears what an earlier bite may have left, so no press counts before the new one.
  target_->setVisible(false);
  stopHint();
  biteClock_->setTime(1);
  RAlert::floatMsgArray({Lan::t(kCastText)});
}

void FishingPanel::bite() {
  throws_->comeFish(true);
  target_->setPosition(targetOf(throws_->type()));
  target_->setVisible(true);
  // Raised above the other children so that nothing added later, such as the net, lies over it.
  addChild(target_);
  blink();
  strikeClock_->setTime(kStrikeSeconds);
}

void FishingPanel::blink() {
  hint_->setVisible(!hint_->visible());
  // Each call toggles the hint and schedules the next, so it blinks until stopHint cancels the
  // pending call.
  blinking_ = after(kBlink, [this] { blink(); });
}

void FishingPanel::stopHint() {
  blinking_.cancel();
  hint_->setVisible(false);
}

void FishingPanel::strike() {
  // The first press hides the target, so a second one during the pull is ignored and the fish is
  // reported once.
  if (!target_->visible()) return;
  // Without this the clock would run on during the pull and report an escape for a fish already
  // struck.
  strikeClock_->stop();
  target_->setVisible(false);
  stopHint();
  throws_->fishing();
}

void FishingPanel::escape() {
  RAlert::showMsgTip(Lan::t(kEscapedText));
  // No request is sent for an escape; the callback only resets the round, and the price of the
  // cast stays paid.
  if (onEscaped_) onEscaped_();
}

void FishingPanel::initFish() {
  throws_->stopMovie();
  target_->setVisible(false);
  stopHint();
}

void FishingPanel::saWang(Action onDone) {
  // The net made in the first round is kept together with that round's callback. A later onDone is
  // not used, so callers have to pass an equivalent one each time.
  if (net_) return net_->play();
  // Created with autoPlay, so the first round starts by itself when the sheet has loaded.
  net_ = make<FishMovieWang>(std::move(onDone), true);
  const auto xml = RTools::getTxt("assets/images/effects/fish/wang_config.xml");
  net_->setPosition(FishRules::netPosition(xml.value_or(""), scene_));
  addChild(net_);
}
