/*
 * Stands a pole and the flag movie that the key picks side by side in one scaled sprite, and
 * builds both anew for each key.
 */
#include "view/game/gpu/DaqiMovie.h"

#include "gpu/image/CImage3D.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/texture/CTextureAtlas.h"

namespace {

constexpr Point kPole{32, 0};
constexpr Point kFlag{0, 21};
constexpr int kFlagRate = 24;
constexpr double kScale = 0.8;

}  // namespace

DaqiMovie::DaqiMovie(const std::string& key) : CSprite3D(false) {
  setScale(kScale);
  update(key);
}

void DaqiMovie::update(const std::string& key) {
  // Checked before the children go, so the empty key keeps the present banner, and a banner
  // constructed with it starts blank.
  if (key.empty()) return;
  discardChildren();
  const auto pole = add<CImage3D>("assets/images/ui/main/qigan.png", kPole.x, kPole.y);
  const auto atlas = CTextureAtlas::open(*pole, "assets/images/effects/uiMain/" + key);
  add<Movie3D>(atlas, kFlagRate, kFlag.x, kFlag.y)->play();
}
