// The left column of infusion: silver, the furnace's three kinds of blood amber, a text on the furnace and its level,
// and the button that restores an infused piece for its stones.
#pragma once

#include <vector>

#include "view/scene/supersuit/com/LfInfoBase.h"

class CText3D;
class ComStone;
struct InfoForgeMatter;

class LfInfo_zhuangbei : public LfInfoBase {
 public:
  static constexpr char FURNACESERVICE_REDUCE[] = "FurnaceService.reduce";

  static LfInfo_zhuangbei& getInstance();

  // Redraws from the furnace held, which training may have raised.
  void reBindData();
  void dispose() override;

 protected:
  void init() override;
  void resetUIData() override { reBindData(); }

 private:
  void openRestore();
  void restore(const Ref<InfoForgeMatter>& piece);

  std::vector<Ref<ComStone>> ambers_;
  Ref<CText3D> text_;
  UniqueHandle listLoaded_;
};
