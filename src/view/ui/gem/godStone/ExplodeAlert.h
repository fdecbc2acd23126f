// The dialog that breaks a god stone back into the three gems of its level.
#pragma once

#include <array>
#include <vector>

#include "ui/base/RSprite.h"

struct InfoGem;
class ItemMatterIDBox;
class ItemMatterTbBox;
class ItemStonePager;
class MovieBigImages;
class PBmpButton;
class TextField;
template <class Cell>
class RPageMovePanel;

class ExplodeAlert : public RSprite {
 public:
  static ExplodeAlert& getInstance();

  ExplodeAlert();
  void dispose() override;

  // Builds the dialog unless it is on screen, then shows the stones, nothing chosen.
  void show(const std::vector<Ref<InfoGem>>& stones);
  // Whether some stone of the list is owned.
  static bool canExplode(const std::vector<Ref<InfoGem>>& stones);

 private:
  void build();
  void choose(ItemStonePager& cell);
  void explode();

  static inline Ref<ExplodeAlert> instance_;
  bool built_ = false;
  std::vector<Ref<InfoGem>> stones_;
  bool possible_ = false;
  Weak<ItemStonePager> chosen_;
  Ref<TextField> title_;
  std::array<Ref<ItemMatterIDBox>, 3> back_;
  Ref<ItemMatterTbBox> stone_;
  Ref<MovieBigImages> opening_;
  Ref<PBmpButton> explode_;
  Ref<RPageMovePanel<ItemStonePager>> list_;
};
