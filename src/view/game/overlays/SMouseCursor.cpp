#include "view/game/overlays/SMouseCursor.h"

#include "core/GameManager.h"
#include "platform/display/Stage.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr Point kCentre{45, 45};
constexpr int kRate = 48;

}  // namespace

SMouseCursor& SMouseCursor::getInstance() { return singleton<SMouseCursor>(); }

void SMouseCursor::setUp() {
  if (sheet_) return;
  const Action follow = [this] {
    listen(Stage::get(), Stage::kPointerReleased, [this](MouseEvent& release) { ripple(release.stage); });
  };
  sheet_ = CBigImages::open(*this, "assets/images/effects/cursor/cursor", follow, {.isFrameData = true});
}

void SMouseCursor::ripple(Point global) {
  // The ripple lies on the running game's layer; with no game on the stage there is none to lie on.
  if (paused_ || !GameManager::notMouseBox) return;
  const Point at = GameManager::notMouseBox->globalToLocal(global) - kCentre;
  const auto movie = make<MovieBigImages>(sheet_, "点击效果切图", at.x, at.y);
  movie->setFps(kRate);
  GameManager::notMouseBox->addChild(movie->getRender());
}
