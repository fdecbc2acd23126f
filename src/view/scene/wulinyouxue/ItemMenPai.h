// One sect's card in the sect choice: its picture, the player's yiqi there and the icons of its inner arts.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/list/BasicMoveBox.h"

class Bitmap;
class CAssetsTFText;

struct MenpaiCard {
  explicit MenpaiCard(const Value& entry);
  bool operator==(const MenpaiCard&) const = default;

  int sys_menpai_id = 0;
  int exp = 0;  // Yiqi.
  std::vector<int> xinfa;
};

class ItemMenPai : public BasicMoveBox<MenpaiCard> {
 public:
  static constexpr Size kSize{280, 430};
  static constexpr Size kCard{265, 430};

  ItemMenPai();

  // Where the icon of the inner art at `index` stands in the icon area: two columns, row by row.
  static Point iconPosition(int index);

 private:
  void showData() override;
  void showSelect() override;

  Ref<Bitmap> picture_;
  Ref<CAssetsTFText> yiqi_;
  Ref<RSprite> icons_;
  Ref<Bitmap> over_;
};
