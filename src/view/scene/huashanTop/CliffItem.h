// One piece of the ladder's cliff, bare or with one figure; the pieces of the first four entries share the summit.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "view/scene/huashanTop/ItemPlayer3D.h"
#include "view/scene/huashanTop/LadderRecords.h"

class CTextureAtlas;

class CliffItem : public CSprite3D {
 public:
  static Point spot(int index, bool summit);

  void initPanel(const CTextureAtlas& atlas, const PlayerData& entry, bool summit);
  // Null on a blank piece of rock.
  const Ref<ItemPlayer3D>& figure() const { return figure_; }
  bool isTopBoo = false;

 private:
  Ref<ItemPlayer3D> figure_;
};
