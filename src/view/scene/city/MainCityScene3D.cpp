#include "view/scene/city/MainCityScene3D.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "ui/scroll/SEaseDrag.h"
#include "view/game/festival/SeasonEffectManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/city/CityEntrances.h"
#include "view/scene/city/InfoMainCityPanel.h"
#include "view/scene/city/MainCityScene.h"
#include "view/scene/city/layers/MainCityGround.h"
#include "view/scene/city/layers/MainCitySky.h"

namespace {

constexpr Point kFirstView{-125, -165};
constexpr Size kBadgeSheet{512, 256};
// Of the view's edges, where the tutorial's arrow must end for its bubble to show whole on any side of it, below the
// player's panel and the row of buttons beneath it at the top and above the quest bar at the foot, which take the tap
// over the city.
constexpr double kArrowMarginX = 210, kArrowMarginTop = 260, kArrowMarginBottom = 190;

}  // namespace

void MainCityScene3D::SSStart() {
  sheet_ = CTextureAtlas::open(*this, "assets/images/ui/mainCity/main", [this] { build(); });
}

void MainCityScene3D::build() {
  TextureCacheManager::getInstance().creation(kBadgeSheet.width, kBadgeSheet.height);
  const auto ground = add<MainCityGround>(*this);
  const auto sky = add<MainCitySky>(sheet_->texture("fog"));

  const double spareX = MainCityGround::kSize.width - GameManager::stageWidth;
  const double spareY = MainCityGround::kSize.height - GameManager::stageHeight;
  drag_ = keep(make<SEaseDrag>(ground, Rect(-spareX, -spareY, spareX, spareY), [ground, sky] {
    sky->reset(ground->position());
    ground->keepClearOfBars();
  }));
  SeasonEffectManager::getInstance().setUp(*GpuStageStart::getMe(), GameManager::stageWidth);

  if (const int focus = MainCityScene::getInstance().clickBuildType) {
    showBuild(focus);
  } else {
    drag_->locationTo(kFirstView.x, kFirstView.y, true);
  }
  onFrame([this] { bringGuidedIntoView(); });
}

// When a step of the tutorial begins at a building beyond the view, the city glides just far enough to show its arrow;
// after that the player drags it as he likes.
void MainCityScene3D::bringGuidedIntoView() {
  const int point = GuideManager::getInstance().curPointID();
  if (point == guidedPoint_) return;
  guidedPoint_ = point;
  const std::optional<Point> arrow = CityEntrances::arrowOf(point);
  if (!arrow) return;
  const auto within = [](double at, double low, double high) { return std::clamp(at, low, std::max(low, high)); };
  const Point heading = drag_->destination();
  const double x = within(heading.x + arrow->x, kArrowMarginX, GameManager::stageWidth - kArrowMarginX);
  const double y = within(heading.y + arrow->y, kArrowMarginTop, GameManager::stageHeight - kArrowMarginBottom);
  if (x == heading.x + arrow->x && y == heading.y + arrow->y) return;
  drag_->locationTo(std::trunc(x - arrow->x), std::trunc(y - arrow->y), true);
}

void MainCityScene3D::go(int type) {
  MainCityScene::getInstance().clickBuildType = type;
  CityEntrances::enter(type);
}

void MainCityScene3D::showBuild(int type) {
  MainCityScene::getInstance().clickBuildType = type;
  const InfoMainCityBuild* const record = InfoMainCityPanel::get().getInfo(type);
  if (!record) return;
  drag_->locationTo(std::trunc(GameManager::stageWidth / 2.0 - record->centerPoint.x),
                    std::trunc(GameManager::stageHeight / 2.0 - record->centerPoint.y), true);
}

void MainCityScene3D::dispose() {
  CSprite3D::dispose();
  SeasonEffectManager::getInstance().dispose();
}
