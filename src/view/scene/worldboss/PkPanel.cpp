/*
 * Handles presses on the boss and the effects of a hit. A press marks the holder red and waits for
 * the mouse-up, which fights only if it comes over the boss. doAttackEffect() starts the light,
 * the recoil and the tint together; the press border and the tint are both filters on holder_.
 */
#include "view/scene/worldboss/PkPanel.h"

#include "platform/display/Stage.h"
#include "ui/base/RFilter.h"
#include "ui/movie/MovieBigImages.h"
#include "view/scene/worldboss/RolePanel.h"
#include "view/scene/worldboss/WorldBossScene.h"

namespace {

constexpr Point kBossAt{-134, -102};
constexpr Point kRolesAt{-200, 50};
constexpr Point kHitLightAt{-50, 10};
constexpr double kHitLightFrom = 100;
constexpr double kRecoil = 60;

}  // namespace

PkPanel::PkPanel() : RSprite(true) {
  auto& scene = WorldBossScene::getInstance();
  holder_ = addAt<RSprite>(kBossAt, true);
  boss_ = keep(make<MovieBigImages>(scene.monkeyImages(), "000", 0, 0, 0));
  holder_->addChild(boss_->getRender());
  listen(holder_, Mouse::kDown, [this] { pressed(); });
  rolePanel_ = addAt<worldboss::RolePanel>(kRolesAt);
}

void PkPanel::pressed() {
  holder_->setFilter(RFilter::BORDER_RED_BOLD);
  // Listens on the stage, so a release away from the boss still removes the border.
  release_ = listen(Stage::get(), Mouse::kUp, [this] { released(); });
}

void PkPanel::released() {
  release_.cancel();
  const bool onBoss = holder_->hitTestPoint(Stage::get().mouse(), false);
  holder_->clearFilters();
  if (onBoss) WorldBossScene::getInstance().onBossClick();
}

void PkPanel::doAttackEffect() {
  auto& scene = WorldBossScene::getInstance();
  const auto light = keep(make<MovieBigImages>(scene.texiaoImages(), "受击光", 0, 0, 1, Action{}, true, true, true));
  const auto render = addChild(light->getRender(), kHitLightAt - Point(kHitLightFrom, 0));
  tween(render, 500ms, {.x = kHitLightAt.x});

  const auto figure = boss_->getRender();
  // A hit during a recoil starts it again from 0; without the kill, two tweens would pull at the
  // same x.
  Tween::kill(figure);
  figure->setX(0);
  tween(figure, 400ms, {.x = kRecoil}, {.ease = Ease::CubicOut, .onComplete = [this] {
                                          tween(boss_->getRender(), 400ms, {.x = 0}, {.ease = Ease::ExpoOut});
                                        }});

  holder_->setFilter(RFilter::COLOR_MATRIX_RED);
  // Hits at 0 and 300 ms keep the tint until 700 ms, since the new timer takes the place of the
  // pending one.
  untint_ = after(kTintTime, [this] { holder_->clearFilters(); });
}

void PkPanel::dispose() {
  // Both handles lead to code that uses holder_, so they are cancelled before it is cleared.
  release_.cancel();
  untint_.cancel();
  RSprite::dispose();
  holder_ = nullptr;
  boss_ = nullptr;
  rolePanel_ = nullptr;
}
