// The action buttons under a tooltip, two to a row in the order in which they were shown.
#pragma once

#include <map>

#include "ui/tips/TipsElements.h"

class RButton;

class TipsBtnPanel : public TipsElements {
 public:
  enum Type {
    kSell = 1,
    kShowInChat = 2,
    kUse = 3,
    kCompose = 4,
    kEquip = 5,
    kUpgrade = 6,
    kSelect = 7,
    kRecycle = 9,
    kGoToAward = 10,
  };

  TipsBtnPanel();
  void dispose() override;

  // One that is shown already takes the new action and moves to the end.
  void showType(Type type, Action action);
  bool isShow(Type type) const;
  // The button of that type while it shows, or null.
  Ref<RButton> button(Type type) const;
  bool isEmpty() const { return numChildren() == 0; }
  void hideType(Type type);
  void hideAll();

 private:
  struct Slot {
    Ref<RButton> button;
    Action action;
  };

  void layOut();

  std::map<Type, Slot> slots_;
};
