#include "view/scene/allianceBattle/attack/ABAttackMap.h"

#include <cmath>

#include "core/GameManager.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/PMovieTeXiao.h"
#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/attack/ABMapCity.h"

namespace {

constexpr char kBackground[] = "assets/images/ui/allianceBattle/bg_attack.png";
constexpr char kGeese[] = "dayan";
constexpr Point kGeeseAt{800, 300};
// The top-left corners of the cities, by id from 1.
constexpr Point kCityAt[] = {{550, 300}, {100, 165}, {920, 155}, {170, 530}, {820, 520}};

}  // namespace

ABAttackMap::ABAttackMap(InfoABManager& manager, AllianceBattleControl& control, Ref<CBigImages> sheet)
    : DragSprite(Limits{.top = kMargin, .down = kMargin}) {
  setXY(0, 0, false);
  // Until the battlefield is in, the map stands at the layout offset; then it is centred in the window.
  add<PSwfBitmap>(kBackground, 0, 0, [this](PSwfBitmap& ground) {
    setPosition(std::floor((GameManager::windowsWidth - ground.width()) / 2),
                std::floor((GameManager::windowsHeight - ground.height()) / 2));
  });
  for (int id = 1; id <= InfoABPanel::kCities; ++id) addAt<ABMapCity>(kCityAt[id - 1], id, manager, control, sheet);
  const auto geese = add<PMovieTeXiao>(kGeese, kGeeseAt.x, kGeeseAt.y);
  geese->setMouseEnabled(false);
  geese->play();
}
