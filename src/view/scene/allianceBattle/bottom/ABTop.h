// The city battle's top bar: the points of the player's alliance, the three alliances with the most points, and the
// time to the battle's end. A place whose alliance changes glows once.
#pragma once

#include <array>

#include "ui/base/RSprite.h"

class CBigImages;
class CBmpNumLoad;
class InfoABManager;
class MovieBigImages;
class PCountdown;

class ABTop : public RSprite {
 public:
  static constexpr int kPlaces = 3;

  // `glow` is the frame sheet of the glow over a changed place.
  ABTop(InfoABManager& manager, Ref<CBigImages> sheet, Ref<CBigImages> glow);
  void dispose() override;

  // Where the alliance's points stand, for the numbers that fly to them.
  static constexpr Point kPointsAt{80, 35};

 private:
  struct Place {
    Ref<TextField> name, points;
    Ref<MovieBigImages> glow;
    int allianceId = 0;
  };

  void update();
  void hideGlows();
  void showTime(int seconds);

  InfoABManager& manager_;
  Ref<TextField> myPoints_;
  std::array<Place, kPlaces> places_;
  Ref<CBmpNumLoad> time_;
  Ref<PCountdown> countdown_;
  bool first_ = true;
};
