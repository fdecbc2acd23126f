// The privilege store's cards, ten to a page.
#pragma once

#include "ui/base/RSprite.h"

class TequanPageBox;
struct TequanTb;
template <class Cell>
class RPageMovePanel;

class TequanPanel : public RSprite {
 public:
  explicit TequanPanel(std::vector<Ref<TequanTb>> records);

  void slip();

 private:
  Ref<RPageMovePanel<TequanPageBox>> list_;
};
