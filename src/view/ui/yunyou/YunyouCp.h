// The fragments dialog: the player's blueprints, each leading to the region whose wandering gives its fragments.
#pragma once

#include "ui/base/RSprite.h"

class ItemCp;
class PAlertPanel;
template <class Cell>
class RPageMovePanel;

class YunyouCp : public RSprite {
 public:
  static constexpr char kBlueprints[] = "TuzhiService.getTuzhiList";

  explicit YunyouCp(Ref<CBigImages> sheet);
  void dispose() override;

 private:
  void chosen(ItemCp& cell);

  Weak<PAlertPanel> dialog_;
  Ref<RPageMovePanel<ItemCp>> grid_;
};
