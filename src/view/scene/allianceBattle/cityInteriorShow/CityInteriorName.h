// One row of the city list beside a city's inside: the city's colour and name, whether it is empty, protected or
// held, its holder, its members against its room and the time left of its state. A tap opens the city's tip.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;
class InfoABPanel;
class PCountdown;
class TextField;
struct InfoABCity;

class CityInteriorName : public RSprite {
 public:
  static constexpr double kWidth = 250, kHeight = 80;

  CityInteriorName(int id, Ref<CBigImages> sheet);

  // Redraws when the record is this row's city. The scale shrinks the background and the name.
  void update(const InfoABCity& city, const InfoABPanel& info, double scale = 1);

  // "空" for an empty or clearing city, "护" for a protected one, "守" for a held one.
  static const char* stateMark(int city_state);

  const int id;

 private:
  void layOut(double scale);
  void bindTip(const InfoABCity& city);

  Ref<CBigImages> sheet_;
  Ref<Bitmap> background_, name_, mark_;
  Ref<TextField> holder_, members_, clock_;
  Ref<PCountdown> countdown_;
  double scale_ = 1;
  bool tipBound_ = false;
};
