/*
 * Plays the same clip twice, in two Movie3D children placed by kind and outcome, and attaches
 * itself to the holder. The clips must be playing before their size is read, since pivots and
 * positions are worked out from it.
 */
#include "view/scene/supersuit/jingpo/HechengEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gpu/movie/Movie3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/supersuit/SuperSuitScene3D.h"

namespace {

constexpr char kSparks[] = "特效光点切图";
constexpr char kSmoke[] = "gray/合成失败切";
constexpr int kSparksRate = 24;
constexpr int kSmokeRate = 12;
constexpr double kPivotAbove = 110;
// By the matter stone's kind.
constexpr double kSparksX[] = {35, 0, -35};
constexpr double kSparksTurn[] = {0.2 * std::numbers::pi, 0, -0.2 * std::numbers::pi};
constexpr double kSmokeX[] = {-130, 10, 130};
constexpr Point kFirstSmoke{10, -60};
constexpr double kSecondSmokeY = 250;

}  // namespace

HechengEffect::HechengEffect(int kind, Sprite& holder, double x, double y, bool success) : CSprite3D(false) {
  // A kind outside 1 to 3 takes the nearest table entry: 0 gives slot 0 and 5 gives slot 2.
  const int slot = std::clamp(kind, 1, 3) - 1;
  const Ref<CTextureAtlas>& atlas = SuperSuitScene3D::current().effectAtalas();
  const auto first = add<Movie3D>(atlas, success ? kSparksRate : kSmokeRate, 0, 0, BlendMode::Screen);
  const auto second = add<Movie3D>(atlas, success ? kSparksRate : kSmokeRate, 0, 0, BlendMode::Screen);
  first->play(success ? kSparks : kSmoke);
  second->play(success ? kSparks : kSmoke);
  // The atlas is in, so the animations have their first frames and sizes.
  const double width = first->width();
  const double height = first->height();
  if (success) {
    first->setPivot(std::floor(width / 2), 0);
    second->setPivot(std::floor(width / 2), height);
    // Mirrored top to bottom about its foot, which the pivot holds.
    second->setScale(1, -1);
    second->setPosition(kSparksX[slot], height - kPivotAbove);
    // The table is in radians and the rotation is set in degrees: 0.2 pi becomes 36.
    second->setRotation(kSparksTurn[slot] * 180 / std::numbers::pi);
  } else {
    first->setPivot(width / 2, height / 2);
    second->setPivot(width / 2, height / 2);
    first->setPosition(kFirstSmoke);
    second->setPosition(kSmokeX[slot], kSecondSmokeY);
  }
  setPivot(0, height - kPivotAbove);
  // One listener is enough, since both children play the same clip at the same rate.
  listen(first, Movie3D::kOver, [this] { discard(); }, {.once = true});
  setPosition(x, y);
  holder.addChild(*this);
}
