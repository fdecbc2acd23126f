// The pavilion's effect panel: what the chosen skill does at its level and at the next, with the effect icons of both.
#pragma once

#include "ui/base/RSprite.h"

class ICultivationImages;
class RVScrollBar;
class TextField;

class LfEffect : public RSprite {
 public:
  static constexpr double kIconPitch = 40;

  LfEffect(double x, double y, ICultivationImages* host = nullptr);
  void dispose() override;

  void update(const std::string& str_lf = {}, const std::string& str_rt = {}, int curr_skill_id = 0);

  // Where the energy row goes.
  double bottom() const;

 private:
  struct Row {
    Ref<Bitmap> label;
    Ref<RSprite> icons;
  };
  void fillRow(Row& row, const std::string& effect);
  void layOut();

  ICultivationImages* host_;
  Ref<RSprite> content_;
  Ref<RVScrollBar> scroll_;
  Ref<Bitmap> heading1_;
  Ref<Bitmap> heading2_;
  Ref<TextField> current_;
  Ref<TextField> next_;
  Row rows_[2];
  Ref<Bitmap> energyLabel_;
};
