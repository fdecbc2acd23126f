#include "view/LoadingManager.h"

#include "core/FontManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "platform/render/RenderAhead.h"
#include "ui/logo/LogoManager.h"

namespace {

constexpr char kArtFile[] = "game_mc_loading.swf";
constexpr uint32_t kBackdropColor = 0x201E1D;
constexpr auto kBarTime = 1s;
constexpr auto kFadeTime = 0.5s;
constexpr std::pair<const char*, double> kBarEnds[] = {{"mc_box", 180}, {"mc_tiao", -73}};
constexpr uint32_t kTips[] = {13000, 13001};

// Without its art the cover is plain, but still keeps the time that scenes wait for.
Bytes readArt() { return Files::read(Folders::package() + "/" + kArtFile).value_or(Bytes()); }

// Kept from one scene's opening to the next, its pictures live in their textures: their pixels, 4 MB, would stay
// beside them all the while.
Ref<Sprite> loadArt() {
  const auto file = MovieFile::decode(readArt(), kArtFile);
  if (file) {
    (*file)->letPicturesGo(readArt);
    return (*file)->createClip();
  }
  Log::problem(Problem::MissingAsset, kArtFile);
  return make<Sprite>();
}

template <class T>
Ref<T> partOf(const Sprite& art, const char* name) {
  const Ref<T> part = art.childByName(name).as<T>();
  return part ? part : make<T>();
}

}  // namespace

void LoadingManager::build() {
  const Rect window{0, 0, GameManager::windowsWidth, GameManager::windowsHeight};
  graphics().fillRect(window, kBackdropColor);

  const Ref<Sprite> art = addChild(loadArt(), StageArea::middle());
  partOf<Sprite>(*art, "logo")->addChild(LogoManager::getInstance().getLoading());
  const Ref<Sprite> picture = partOf<Sprite>(*art, "bg");
  picture->setSize(std::max(picture->width(), window.width), std::max(picture->height(), window.height));
  picture->setPosition(window.width - art->x() - picture->width(), window.height - art->y() - picture->height());

  status_ = partOf<TextField>(*art, "txt_text");
  tip_ = partOf<TextField>(*art, "txt_text2");
  FontManager::setTextField(*status_);
  FontManager::setTextField(*tip_);
  // A tip longer than its line, in another language, is fitted to it.
  tip_->setShrinkWidth(tip_->width());
  for (const auto& [name, endX] : kBarEnds) {
    const Ref<Sprite> part = partOf<Sprite>(*art, name);
    barParts_.push_back({part, part->x(), endX});
  }
}

void LoadingManager::show(bool isStop) {
  stayOpen_ = isStop;
  if (parent()) return;
  if (!status_) build();
  setAlpha(1);
  setMouseEvent(true);
  tip_->setText(Lan::t(kTips[Random::below(std::size(kTips))]));
  GameManager::lodingBox->addChild(this);
  RenderAhead::setStageHidden(true);
  setProgress(0);
  setSpeed(kBarTime);
}

void LoadingManager::setTF(const std::string& statusLine) {
  if (status_) status_->setText(statusLine);
}

void LoadingManager::setSpeed(Duration time) {
  bar_ = tweenValue(progress_, 1, time, [this](double progress) { setProgress(progress); },
                    {.ease = Ease::Linear, .onComplete = [this] { onBarEnd(); }});
}

void LoadingManager::setProgress(double progress) {
  progress_ = progress;
  for (const BarPart& part : barParts_) part.object->setX(part.startX + (part.endX - part.startX) * progress);
}

void LoadingManager::play(Action complete) {
  if (parent() && !fade_.active()) {
    pending_ = std::move(complete);
  } else if (complete) {
    complete();
  }
}

void LoadingManager::onBarEnd() {
  stop();
  // A turn of its own: the cover must come down even if the action throws.
  if (const Action action = pending_) Loop::turn(action);
  const bool openedAnotherScene = bar_.active();
  if (openedAnotherScene) return;
  if (!stayOpen_) close();
  emit(LOADING_COMPLETE);
}

void LoadingManager::close(bool fade) {
  pending_ = nullptr;
  stop();
  if (!fade) return dispose();
  if (!parent()) return;
  // The scene shows through as the cover fades, and what it shows answers at once.
  setMouseEvent(false, InputOff::kHeld);
  fade_ = tween(this, kFadeTime, {.alpha = 0}, {.onComplete = [this] { dispose(); }});
}

void LoadingManager::dispose() {
  stop();
  fade_.cancel();
  removeFromParent();
  RenderAhead::setStageHidden(false);
}
