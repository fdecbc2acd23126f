// The three soul stones of the chosen attribute, by grade, with the soul experience that one gives; the first is
// chosen whenever the attribute changes.
#pragma once

#include <vector>

#include "ui/base/RSprite.h"

class ItemDropDataBox;
struct PetSoulStone;

class PetSoulAssetsListPanel : public RSprite {
 public:
  static constexpr int kGrades[] = {3, 4, 5};

  PetSoulAssetsListPanel();

  // The soul stone of an attribute and grade: 213 is the life soul of grade 3.
  static int stoneId(int attributeIndex, int grade) { return 200 + attributeIndex * 10 + grade; }

 private:
  struct Slot {
    Ref<ItemDropDataBox> box;
    Ref<TextField> range;
    Ref<PetSoulStone> stone;
  };

  void changeSoul();
  void drawCounts();
  void choose(std::size_t index);

  std::vector<Slot> slots_;
  int chosen_ = -1;
};
