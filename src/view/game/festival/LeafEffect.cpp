/*
 * Fills the screen with leaves once the atlas is ready, and moves them at each update. A leaf that
 * leaves the field is hidden, waits above the screen and falls again, so the number of leaves
 * stays the same.
 */
#include "view/game/festival/LeafEffect.h"

#include "core/GameManager.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Strings.h"
#include "platform/texture/Image.h"
#include "view/game/festival/Falling.h"

namespace {

constexpr double kAboveScreen = -100;
constexpr double kSpeed = 10;
constexpr int kLowestRate = 12;
constexpr int kStillPictures = 3;
constexpr int kShortestWait = 90;  // Frames.
constexpr int kWaitSpread = 100;

Ref<DisplayObject> makeImage(const LeafEffect::Look& look, const Ref<CTextureAtlas>& atlas) {
  // A spread of 0 selects one of three still pictures. Otherwise the leaf is animated at a rate of
  // its own: a spread of 8 gives 12 to 19.
  if (look.rateSpread == 0) return make<Image>(atlas->texture(concat(look.frames, 1 + Random::below(kStillPictures))));
  const auto movie = make<Movie3D>(atlas, kLowestRate + Random::below(look.rateSpread));
  movie->play(look.frames);
  return movie;
}

}  // namespace

LeafEffect::LeafEffect(int width, const Look& look, const Ref<CTextureAtlas>& atlas) : SeasonEffectBase(width) {
  atlas->isOkFun(*this, [this, look, atlas] {
    for (int i = 0; i < look.count; ++i) addLeaf(look, atlas);
  });
}

void LeafEffect::addLeaf(const Look& look, const Ref<CTextureAtlas>& atlas) {
  const Point start{Random::real() * width_, Random::real() * GameManager::stageHeight + kAboveScreen};
  const auto image = addChild(makeImage(look, atlas), start);
  const double scale = Falling::randomScale();
  // Between 36 and 90 degrees, which is down and to the right, or straight down. The larger a
  // leaf, the faster it falls: 4 a frame at scale 0.4, 10 at scale 1.
  const double angle = Random::between(0.2, 0.5) * std::numbers::pi;
  image->setScale(scale);
  image->setRotation(toDegrees(angle));
  particles_.push_back({image, Falling::step(angle, kSpeed * scale), toDegrees(Random::between(-1, 1) * look.maxSpin)});
}

void LeafEffect::update() {
  for (auto& [image, step, spin, delay] : particles_) {
    if (--delay <= 0) {
      image->setVisible(true);
      image->moveBy(step.x, step.y);
      image->setRotation(image->rotation() + spin);
    }
    if (image->y() > GameManager::stageHeight || image->x() > width_ || image->x() < 0) {
      // Waits 90 to 189 updates, so leaves that went out together do not return together.
      delay = kShortestWait + Random::below(kWaitSpread);
      image->setPosition(Random::real() * GameManager::stageWidth, kAboveScreen);
      image->setVisible(false);
    }
  }
}
