// The ring of six holes around the god stone they would make: three main holes choose the recipe, three further ones
// take gems of the recipe's level, and the fuse button sends all six.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ui/base/RUIComponent.h"

struct InfoGem;
class ItemMatterTbBox;
class ItemStoneKong;
class PBmpButton;
class TextField;

class StoneHolePanel : public RUIComponent {
 public:
  static constexpr int kMainHoles = 3;
  static constexpr int kMainMinimum = 6;
  static constexpr Duration kResetDelay = 2500ms;

  explicit StoneHolePanel(Point centre);

  void updateTipsDesc(int tickets);
  void delayReset();
  // Holes 1 to 6 in order, or none while a hole is empty.
  std::optional<std::vector<int>> getHoleGemList() const;

  // Whether every filled further hole holds a gem of at least the level.
  static bool isOtherGemLevelEnough(const std::vector<Ref<InfoGem>>& further, int minimum);

 private:
  void tapped(ItemStoneKong& hole);
  void choose(const Ref<InfoGem>& gem);
  void checkHole();
  void clearRecipe();
  void resetHoles();
  void fuse();
  Ref<ItemStoneKong> hole(int number) const { return holes_.at(number); }

  std::map<int, Ref<ItemStoneKong>> holes_;
  std::map<int, int> selection_;
  int tickets_ = 0;
  int cost_ = 0;
  int otherLevel_ = 0;
  std::string productName_, productColor_;
  bool fuseTakesTaps_ = true;
  Ref<ItemMatterTbBox> product_;
  Ref<TextField> hint_, message_;
  Ref<PBmpButton> fuse_;
  UniqueHandle reset_;
};
