/*
 * Drifts fifteen patches of fog to the right across a field wider and higher than the ground, and
 * shifts that field in proportion as the ground moves.
 */
#include "view/scene/city/layers/MainCitySky.h"

#include "core/GameManager.h"
#include "platform/base/Random.h"
#include "platform/texture/Image.h"
#include "view/scene/city/layers/MainCityGround.h"

namespace {

constexpr Size kGround = MainCityGround::kSize;
constexpr Size kField{kGround.width + 2 * 600, kGround.height + 2 * 200};
constexpr int kWisps = 15;

void enterAt(Image& wisp, double x) {
  wisp.setPosition(x, Random::below(kField.height));
  wisp.setAlpha(Random::between(0.5, 1));
}

}  // namespace

MainCitySky::MainCitySky(const Ref<Texture>& fog) : CSprite3D(false) {
  for (int i = 0; i < kWisps; ++i) {
    const auto image = add<Image>(fog);
    image->setSize(200 + Random::below(400), 100 + Random::below(100));
    enterAt(*image, Random::below(kField.width));
    wisps_.push_back({image, Random::between(1, 3)});
  }
  onFrame([this] { drift(); });
}

void MainCitySky::drift() {
  for (const auto& [image, speed] : wisps_) {
    // Past the right edge a wisp returns just outside the left one with a new height and alpha,
    // but keeps its size and speed.
    image->x() > kField.width ? enterAt(*image, -image->width()) : image->moveBy(speed, 0);
  }
}

void MainCitySky::reset(Point ground) {
  const Size view{GameManager::stageWidth, GameManager::stageHeight};
  // Both reach their edges together: in a view 1280 wide, ground at -1800 puts the fog at -3000.
  // The view must differ from the ground in size, or the divisor is zero.
  setPosition(ground.x * (view.width - kField.width) / (view.width - kGround.width),
              ground.y * (view.height - kField.height) / (view.height - kGround.height));
}
