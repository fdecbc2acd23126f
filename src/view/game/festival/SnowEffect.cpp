/*
 * Scatters a hundred flakes over the given width and the stage's height, then moves each by its
 * own fixed step a frame. They share one blurred disc, drawn once in the constructor, and after
 * that no flake is made or dropped: Falling::wrapped is given every new position.
 */
#include "view/game/festival/SnowEffect.h"

#include "core/GameManager.h"
#include "platform/display/Shape.h"
#include "platform/texture/Image.h"
#include "platform/texture/Texture.h"
#include "view/game/festival/Falling.h"

namespace {

constexpr int kFlakes = 100;
constexpr double kBaseSpeed = 1;
constexpr double kTextureSide = 20;
constexpr double kRadius = 5;
constexpr BlurFilter kBlur{5, 5};

// The disc covers 5 to 15 of the 20 pixels, which leaves 5 on each side for the blur to run out
// in.
Ref<Texture> makeFlakeTexture() {
  const auto holder = make<Sprite>();
  const auto disc = holder->add<Shape>();
  disc->graphics().beginFill(0xFFFFFF).drawCircle(kTextureSide / 2, kTextureSide / 2, kRadius).endFill();
  disc->setFilter(kBlur);
  const auto texture = make<Texture>(kTextureSide, kTextureSide);
  texture->draw(holder);
  return texture;
}

}  // namespace

SnowEffect::SnowEffect(int width) : SeasonEffectBase(width) {
  const Ref<Texture> texture = makeFlakeTexture();
  for (int i = 0; i < kFlakes; ++i) {
    const auto flake = addAt<Image>({Random::real() * width, Random::real() * GameManager::stageHeight}, texture);
    // One scale sets both the flake's size and its flutter, so keep the two calls together.
    const double scale = Falling::randomScale();
    flake->setScale(scale);
    particles_.push_back({flake, Falling::randomFlutter(scale, kBaseSpeed)});
  }
}

void SnowEffect::update() {
  for (const Particle& flake : particles_) {
    flake.image->setPosition(
        Falling::wrapped(flake.image->position() + flake.step, {width_, GameManager::stageHeight}));
  }
}
