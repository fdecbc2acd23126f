// One member walking about inside a city of the battle: his figure on a sheet that the city shares, his name over his
// head. It steps a fixed distance on every display frame, with no tween, and stands when it has arrived.
#pragma once

#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/story/role/MainLineRoleBox.h"

class CityInteriorPlayer : public MainLineRoleBox {
 public:
  static constexpr double kSpeed = 16;  // Pixels a frame on each axis.

  CityInteriorPlayer(const InfoABCityMember& member, Ref<CBigImages> sheet);

  // Frees the figure but not the shared sheet.
  void dispose() override;

  InfoABCityMember info;
  bool isover = false;  // Walking out, to be removed when it arrives.

 private:
  void frame();
};
