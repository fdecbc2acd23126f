// The merchant way's level gauge. Full, it takes a tap that levels the way up; otherwise a tap tells the experience.
#pragma once

#include "ui/base/RSprite.h"

class Bitmap;
class PMovieTeXiao;
class TextField;

class UpdateLong : public RSprite {
 public:
  static constexpr char kClip[] = "voyage_long";
  static constexpr char kFillPart[] = "update_mc";

  UpdateLong();

  void setLv(int level);
  void setValue(int exp, int max);
  bool isFull() const { return full_; }

 private:
  void drawFill();
  void tapped();

  Ref<PMovieTeXiao> clip_;
  Ref<TextField> level_;
  Ref<Bitmap> levelUp_;
  int exp_ = 0;
  int max_ = 0;
  bool full_ = false;
};
