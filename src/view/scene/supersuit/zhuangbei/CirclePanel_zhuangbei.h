// The infusion circle: the slot for one piece of equipment, what infusing it into this furnace costs, and the button
// that infuses it into the furnace's suit.
#pragma once

#include "view/scene/supersuit/com/CircleBase.h"

class CButton3DEasy;
class CImage3D;
class CImage3DCacheUpdate;
class CImageTextture3D;
class CText3D;
struct InfoForgeMatter;

class CirclePanel_zhuangbei : public CircleBase {
 public:
  static constexpr char FURNACESERVICE_GETSUIT[] = "FurnaceService.getSuit";

  static CirclePanel_zhuangbei& getInstance();

  void dispose() override;

  const Ref<InfoForgeMatter>& chosen() const { return chosen_; }
  // Puts a piece into the slot, as the chooser does.
  void choose(const Ref<InfoForgeMatter>& piece);

 protected:
  void init() override;
  void resetUIData() override;

 private:
  void openChooser();
  void infuse();
  void emptySlot();
  void flashGlow();

  Ref<InfoForgeMatter> chosen_;
  Ref<CImageTextture3D> slot_;
  Ref<CImageTextture3D> glow_;
  Ref<CButton3DEasy> add_;
  Ref<CButton3DEasy> change_;
  Ref<CImage3D> icon_;
  Ref<CSprite3D> costs_;
  Ref<CImage3DCacheUpdate> amberIcon_;
  Ref<CText3D> amberCost_;
  Ref<CText3D> amberShort_;
  Ref<CText3D> silverCost_;
  Ref<CText3D> silverShort_;
  Ref<CText3D> levelNeed_;
  Ref<CText3D> aboveName_, bandName_;
  Ref<CImageTextture3D> notice_;
  Ref<CButton3DEasy> infuse_;
  UniqueHandle glowTween_;
  UniqueHandle listLoaded_;
};
