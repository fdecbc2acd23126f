// The hero list: the catalogue by tier, with the player's own heroes in colour. Making it opens its dialog.
#pragma once

#include "model/recruit/HeroCatalogue.h"
#include "ui/base/RSprite.h"

class BasicProgressBar;
class ItemYxp;
template <class Cell>
class RPageMovePanel;

class HerosAlert : public RSprite {
 public:
  // `content` is the answer that lists the owned heroes.
  explicit HerosAlert(const Value& content);

 private:
  void addGrids();
  void showTier(int tier);

  const HeroCatalogue catalogue_;
  Ref<BasicProgressBar> progress_;
  Ref<RPageMovePanel<ItemYxp>> smallCards_;
  Ref<RPageMovePanel<ItemYxp>> bigCards_;
};
