// The manual choice: every disciple of the back hill in pages of six that the player drags through.
#pragma once

#include "ui/base/RSprite.h"

class ChoseHeadBox;
template <class Cell>
class RPageMovePanel;

class ChoseHeadListPanel : public RSprite {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 2;

  ChoseHeadListPanel();

  const Ref<RPageMovePanel<ChoseHeadBox>>& grid() const { return grid_; }

 private:
  void fill();
  void followPage();

  Ref<RPageMovePanel<ChoseHeadBox>> grid_;
};
