// The block that every city tip opens with: the city's name on its plate, its members against its room, its defence
// bonus, and its strongest and weakest member. It follows the pushed changes of the city it shows.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;
class CBmpNumEasy;
class InfoABManager;
class TextField;
struct InfoABCity;

class CityTipsInfo : public RSprite {
 public:
  enum Style { kGreen = 1, kYellow = 2 };
  static constexpr double kWidth = 310, kHeight = 180;

  CityTipsInfo(Style style, InfoABManager& manager, Ref<CBigImages> sheet);

  void update(const InfoABCity& city);
  int cityId() const { return cityId_; }

  // The strongest or weakest member's line: name and combat power, in that colour.
  static std::string memberLine(const std::string& color, const std::string& name, int power);

 private:
  InfoABManager& manager_;
  int cityId_ = 0;
  Ref<TextField> name_, members_, strongest_, weakest_;
  Ref<CBmpNumEasy> bonus_;
};
