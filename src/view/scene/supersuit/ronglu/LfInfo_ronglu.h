// The left column of training: the player's silver and a text on the furnace and its level.
#pragma once

#include "view/scene/supersuit/com/LfInfoBase.h"

class CText3D;

class LfInfo_ronglu : public LfInfoBase {
 public:
  static LfInfo_ronglu& getInstance();

  void reBindData();
  void dispose() override;

 protected:
  void init() override;
  void resetUIData() override { reBindData(); }

 private:
  Ref<CText3D> text_;
};
