// One place of the line-up on the info card: the disciple's head, level, name and stars, or the mark of an empty place.
#pragma once

#include "ui/base/RSprite.h"

struct InfoDiziNpc;

class PlayerHead : public RSprite {
 public:
  // `position` counts from 1.
  PlayerHead(Ref<CBigImages> sheet, int position, Ref<InfoDiziNpc> info);

  const InfoDiziNpc& info() const { return *info_; }
  bool selected() const { return selected_; }
  void setSelect(bool selected);

 private:
  Ref<CBigImages> sheet_;
  Ref<InfoDiziNpc> info_;
  Ref<Bitmap> background_;
  Ref<Bitmap> absentMark_;
  bool selected_ = false;
};
