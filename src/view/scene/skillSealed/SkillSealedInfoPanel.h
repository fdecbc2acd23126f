// The middle of the sealing scene: the chosen skill's icon and name, the seal or unseal button, and its effects at
// its present and its top level, with the true energy it needs.
#pragma once

#include <vector>

#include "gpu/base/CSprite3D.h"
#include "model/skill/InfoSkillEntry.h"

class CButton3D;
class CImage3DCache;
class CImageTextture3D;
class CRVScrollBar3D;
class CText3D;
class CTextureAtlas;

class SkillSealedInfoPanel : public CSprite3D {
 public:
  static constexpr Size kSize{540, 560};

  SkillSealedInfoPanel() : CSprite3D(true) {}

  void initPanel(Ref<CTextureAtlas> atlas);
  void updateSkillBox(const Ref<InfoSkillEntry>& entry, int side);
  void updateZhenQi(int count);

  bool showsSeal() const;

 private:
  void makeHead();
  void fillIcons(CSprite3D& row, const std::string& effect);
  void placeEnergy();

  Ref<CTextureAtlas> atlas_;
  Ref<CSprite3D> head_;
  Ref<CImage3DCache> icon_;
  Ref<CText3D> name_;
  Ref<CButton3D> seal_;
  Ref<CButton3D> unseal_;
  Ref<CSprite3D> content_;
  Ref<CRVScrollBar3D> scroll_;
  Ref<CText3D> nowLevel_;
  Ref<CText3D> maxLevel_;
  Ref<CText3D> nowEffect_;
  Ref<CText3D> maxEffect_;
  Ref<CSprite3D> nowIcons_;
  Ref<CSprite3D> maxIcons_;
  Ref<CImageTextture3D> energyLabel_;
  std::vector<Ref<CImageTextture3D>> marks_;
  int shownMarks_ = 0;
};
