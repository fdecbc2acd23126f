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
  // The name one character to a line.
  static std::string downwards(const std::string& name);

  double posX = 0;

 private:
  int dir_;
  Ref<PSwfBitmap> bust_;
  Ref<TextField> name_;
  Ref<CBmpNumEasy> level_;
};
