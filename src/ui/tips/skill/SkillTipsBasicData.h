// The groups of entries from which described skill tips are put together.
#pragma once

#include "ui/tips/RTipsData.h"

class RSprite;
struct SkillTb;

class SkillTipsBasicData : public RTipsData {
 public:
  explicit SkillTipsBasicData(Ref<SkillTb> skill) : info(std::move(skill)) {}

  Ref<SkillTb> info;

 protected:
  void addHead2();
  void addType();
  void addAttr();
  void addEffect();
  void addEffectAttr();
  void addDesc();

 private:
  // A label at height `y`, with `value` beside it; the value's own position is counted from the label's end.
  void addLabelled(uint32_t text, uint32_t color, double y, Ref<DisplayObject> value, Point valueAt);
};
