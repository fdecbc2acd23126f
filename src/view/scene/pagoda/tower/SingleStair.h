// The stair of one pagoda floor. In secret-room mode it sets the player's best room and the rooms above it apart.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

struct InfoTowerFloor;

class SingleStair : public RSprite {
 public:
  // The picture for a floor; `bestRoom` is the scene's best room record, read in secret-room mode only.
  static std::string imageFor(const InfoTowerFloor* entry, bool isEnd, int towerType, int bestRoom);

  SingleStair();
  void update(const InfoTowerFloor* entry, bool isEnd);
  void setMirrored(bool mirrored, double rightEdge);

 private:
  Ref<Bitmap> image_;
};
