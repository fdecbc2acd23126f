// The small soul icon of a recruit grade; blank for any other number.
#pragma once

#include "model/recruit/InfoSoul.h"
#include "model/rtools/Lookups.h"
#include "ui/loaders/CSpriteImageCache.h"

class ItemTypeXiahun : public CSpriteImageCache {
 public:
  explicit ItemTypeXiahun(int grade = Soul::kBlue) { updateType(grade); }

  void updateType(int grade) { update(grade >= Soul::kBlue ? RTools::getXiaHunArr(grade).icon : ""); }
};
