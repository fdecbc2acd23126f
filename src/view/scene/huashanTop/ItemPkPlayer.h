// One fighter of a ladder challenge: the bust, a name plate written downwards and the level.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/huashanTop/LadderRecords.h"

class CBmpNumEasy;
class PSwfBitmap;

class ItemPkPlayer : public RSprite {
 public:
  ItemPkPlayer(int dir, int index);

  void update(const PkPlayerData* fighter);

  double posX = 0;

 private:
  int dir_;
  Ref<PSwfBitmap> bust_;
  Ref<DisplayObject> plate_;
  double plateHeight_ = 0;
  Ref<TextField> name_;
  Ref<TextField> along_;  // A name in letters, laid along the plate and turned to read downwards.
  Ref<DisplayObject> lv_;
  Ref<CBmpNumEasy> level_;
  double levelEdge_ = 0;  // Where the level digits start on the left side, and end on the right.
};
