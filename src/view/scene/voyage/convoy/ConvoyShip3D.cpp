/*
 * Builds the escort ship from two parts: a hull sprite that holds the picture and bobs, and a wake
 * movie beside it. Both hang under this sprite, so its owner can move the whole ship without
 * disturbing the bob.
 */
#include "view/scene/voyage/convoy/ConvoyShip3D.h"

#include <cmath>

#include "core/rtools/Format.h"
#include "gpu/image/CImage3D.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/texture/IMovie3D.h"
#include "platform/tween/Tween.h"

namespace {

constexpr char kPicture[] = "assets/images/ui/voyage/common/ship/10.png";
constexpr double kRightOfOrigin = 50;
constexpr Point kWakeAt{-300, -60};
constexpr int kWakeFps = 8;
constexpr Duration kBobTime = 2s;
constexpr double kBobShare = 0.03;
constexpr int kBobRepeats = 10001;

}  // namespace

ConvoyShip3D::ConvoyShip3D(Ref<IMovie3D> movies) : CSprite3D(false) {
  const auto hull = add<CSprite3D>(false);
  // The size is known only once the picture has loaded, so placing and bobbing start in its
  // callback. The picture's foot rests on the origin: one of 200 by 150 goes to x = 50 - 100 =
  // -50, y = -150 and bobs by 4.5.
  hull->add<CImage3D>(kPicture, 0, 0, [this, hull = hull.get()](CImage3D& picture) {
    picture.setPosition(kRightOfOrigin - std::floor(picture.width() / 2), -picture.height());
    // The random delay keeps several ships from bobbing in step.
    tween(hull, kBobTime, {.y = picture.height() * kBobShare},
          {.delay = Duration(RTools::random(0, 1000)), .ease = Ease::QuadInOut, .repeat = kBobRepeats, .yoyo = true});
  });
  // Added to this sprite and not to the hull, so the wake stays level while the ship bobs. Without
  // movies the ship has none.
  if (movies) add<Movie3D>(movies, kWakeFps, kWakeAt.x, kWakeAt.y)->play(kWake);
}
