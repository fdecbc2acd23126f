// The content of the bag window: three tabs over a paged grid, kept in step with sales and uses.
#pragma once

#include "model/item/InfoPack.h"
#include "ui/list/RPageMovePanel.h"
#include "view/ui/bag/PackMatterBox.h"

class RTabListPanel;

class PackPanel : public RSprite {
 public:
  explicit PackPanel(const Ref<CBigImages>& sheet);

  // Hints that the grid can be swiped, if the window is in view and the list has come.
  void nudge();

 private:
  // Either way the sundry tab is marked afterwards.
  void fetch(Action then);
  void showList();
  void itemChanged(const Ref<InfoPackItem>& item);

  Ref<InfoPack> infoPack_;  // Empty until the first answer.
  Ref<RTabListPanel> tabs_;
  Ref<RPageMovePanel<PackMatterBox>> grid_;
};
