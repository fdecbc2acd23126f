// The ship catalogue: every ship level of the table, three a page.
#pragma once

#include "ui/base/RSprite.h"

class TujianPageItem;
template <class Cell>
class RPageMovePanel;

class BoatTujianAlert : public RSprite {
 public:
  static constexpr char kQueue[] = "voyage_boat_tujian";

  BoatTujianAlert();
  const Ref<RPageMovePanel<TujianPageItem>>& grid() const { return grid_; }

 private:
  Ref<RPageMovePanel<TujianPageItem>> grid_;
};
