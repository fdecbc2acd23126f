// The pieces of the chosen disciple, or those in the bag, six to a page; the chosen one goes to the hole board.
#pragma once

#include "ui/base/RUIComponent.h"

class GemEquipIcon;
class TextField;
template <class Cell>
class RPageMovePanel;

class GemEquipPanel : public RUIComponent {
 public:
  GemEquipPanel();

 private:
  void showNpc();
  void choose(GemEquipIcon& cell);

  Ref<TextField> name_;
  Ref<DisplayObject> bagHeading_;
  Ref<RPageMovePanel<GemEquipIcon>> grid_;
  Weak<GemEquipIcon> selected_;
};
