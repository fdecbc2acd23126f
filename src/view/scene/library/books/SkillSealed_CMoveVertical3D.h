// The vertical list of skill books: the toolkit's wheel, 200 wide, that can fold its books into a pile and spread
// them out again. The library and both sealing shelves use it.
#pragma once

#include "gpu/list/wheel/CMoveVertical3D.h"

class SkillSealed_CMoveVertical3D : public CMoveVertical3D {
 public:
  static constexpr int kWidth = 200;

  // The wheel starts on its first item; `selectIndex` is taken by the first setData.
  SkillSealed_CMoveVertical3D(ItemClass<Item> itemClass, int height, int itemWidth, int itemHeight, int neighbours,
                              int selectIndex = 0, ChangeHandler onChange = {});
};
