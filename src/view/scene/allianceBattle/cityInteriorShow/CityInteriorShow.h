// The side-scrolled inside of the player's city, dragged sideways, in which the members stationed there walk in, about
// and out. The figures of one figure id share one sheet, taken from the scene's preloader.
#pragma once

#include <map>
#include <vector>

#include "view/scene/DragSprite.h"
#include "view/scene/allianceBattle/InfoABPanel.h"

class CBigImages;
class CityInteriorBG;
class CityInteriorPlayer;
class LoadPlayerData;

class CityInteriorShow : public DragSprite {
 public:
  static constexpr int kWidth = 2000;
  static constexpr double kFigureY = 500;
  static constexpr Point kExit{2700, 0};
  static constexpr int kSpotLeft = 200, kSpotRight = 1800, kEnterLeft = -999, kEnterRight = -700;

  explicit CityInteriorShow(const LoadPlayerData& figures);

  // The members now in the city; the view works through the copy it is given.
  void update(std::vector<InfoABCityMember> members);
  std::vector<Ref<CityInteriorPlayer>> figures() const;

 private:
  Ref<CityInteriorPlayer> figureOf(int uid) const;
  Ref<CBigImages> sheetOf(int icon);

  const LoadPlayerData& preloader_;
  Ref<CityInteriorBG> background_;
  Ref<RSprite> layer_;
  std::map<int, Ref<CBigImages>> sheets_;
  std::vector<InfoABCityMember> work_;
};
