// The list of what can go into the selected slot. It covers the right-hand panel; its rows equip and remove.
#pragma once

#include "view/ui/dizi/role/rows/MsgBar.h"

class SVSimpleScroll;
struct SlotChoices;

class MsgRtList : public RSprite {
 public:
  MsgRtList();

  void show(const DiziSlot& slot, int npcID);
  void hide() { setVisible(false); }

 private:
  void build();
  void redraw();
  // Offers the tutorial's skill steps the first free skill that the disciple can take, or nothing.
  void placeSkillTargets(const SlotChoices& choices, const std::vector<SlotItem>& items);
  Ref<MsgBar> makeRow();
  void use(const SlotItem& item, bool worn);
  void announceChange(int npcID, SlotKind kind);

  DiziSlot slot_;
  int npcID_ = 0;
  bool slides_ = true;
  MsgBar::Backgrounds backgrounds_;
  Ref<RSprite> rows_;  // Its children are reused while the kind of slot stays.
  SlotKind rowKind_ = SlotKind::None;
  Ref<SVSimpleScroll> scroller_;
  Ref<RSprite> noItems_;
  Ref<TextField> noItemsText_;
};
