// One position on a formation's board: an empty slot, or a hero's card with the attribute that the position raises.
#pragma once

#include "gpu/base/CSprite3D.h"

class NpcColorHead3D;

class ItemIcon : public CSprite3D {
 public:
  ItemIcon(int layoutSize, int position, Action onTap);

  // A hero or a level of 0 shows the empty slot.
  void setNpc(int systemNpcId, int level, int attrType = 0, double attrValue = 0);

  // These act on the card, once there is one. The name is plain text.
  void setNpcName(const std::string& name, int color);
  void updateLevel(int level);
  void updateStar(int stars);
  // Only a selected card shows the face.
  void setSelected(bool selected, int color = 0);

 private:
  void addAttributeMark(int type, double value);

  Ref<CSprite3D> emptySlot_;
  Ref<NpcColorHead3D> card_;
  Ref<CSprite3D> mark_;  // Below the card's name, and lower when the name takes two lines.
};
