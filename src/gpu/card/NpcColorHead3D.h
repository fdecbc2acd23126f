// The head card of a disciple or NPC: a frame in the colour of its quality, with stars, level and name if asked for.
#pragma once

#include "gpu/base/CSprite3D.h"

class CBmpNumEasy3D;
class CImage3DCacheUpdate;
class CText3DCache;

class NpcColorHead3D : public CSprite3D {
 public:
  enum class Frame { Large, Small };

  static constexpr int LEVEL_Y = 90;
  static constexpr int NAME_Y = 100;

  explicit NpcColorHead3D(bool mouse = true, Frame frame = Frame::Large);

  void updateColor(int quality);
  // An id without a row, like an empty path, shows no head.
  void updateSystemID(int systemNpcId);
  void updateIconID(const std::string& iconId);
  void updateIconURL(const std::string& url);
  const Ref<CImage3DCacheUpdate>& iconHead() const { return icon_; }

  // Up to three.
  void updateStar(int count);
  void updateLevel(int level);
  void setLevelOffsetY(double dy) { levelPlate().setY(LEVEL_Y + dy); }
  // The name is html. One that one line would set too small takes two, and the plate grows down to them by
  // nameGrowth().
  void updateName(const std::string& name, int quality);
  double nameGrowth() const { return nameGrowth_; }
  void setNameOffsetY(double dy) { namePlate().setY(NAME_Y + dy); }
  void choseToShow(bool isLevel = false, bool isName = false);

  bool selected() const { return selectionBack_->visible(); }
  void setSelected(bool selected);

 private:
  // These two build the plate on first use.
  CSprite3D& levelPlate();
  CSprite3D& namePlate();
  void showNameLines(const std::string& html, bool glow);

  Frame frame_;
  Ref<CImage3DCacheUpdate> frameBack_;
  Ref<Image> selectionBack_;
  Ref<CImage3DCacheUpdate> icon_;
  Ref<CImage3DCacheUpdate> frameFront_;
  Ref<Image> selectionFront_;
  std::vector<Ref<Image>> stars_;
  Ref<CSprite3D> levelPlate_;
  Ref<CBmpNumEasy3D> level_;
  Ref<CSprite3D> namePlate_;
  Ref<Image> nameBack_;
  Ref<CText3DCache> name_;
  bool nameGlows_ = false;
  bool nameOnLines_ = false;
  double nameGrowth_ = 0;
};
