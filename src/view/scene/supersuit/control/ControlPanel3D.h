// The panel of one furnace: a column of three mode tabs, the chosen one always on top, beside that mode's circle and
// left column. Every opening starts in infusion.
#pragma once

#include <string>

#include "view/scene/supersuit/ISuitPanel.h"

class CImageTextture3D;
class CircleBase;
class CTextureAtlas;
class LfInfoBase;
class STabPanel3D;
struct HuoluData;

class ControlPanel3D : public ISuitPanel {
 public:
  static constexpr char kInfusion[] = "1";
  static constexpr char kTraining[] = "2";
  static constexpr char kSynthesis[] = "3";

  static ControlPanel3D& getInstance();

  void show(Sprite& holder, const AnyRecord& data) override;
  void dispose() override;

  const Ref<HuoluData>& furnace() const { return furnace_; }

 private:
  void build(Sprite& holder);
  void switchMode(const std::string& tab);

  Ref<CTextureAtlas> atlas_;
  Ref<STabPanel3D> tabs_;
  Ref<CImageTextture3D> label_;
  Ref<HuoluData> furnace_;
  Ref<CircleBase> circle_;
  Ref<LfInfoBase> info_;
  Ref<CSprite3D> circleHolder_;
  Ref<CSprite3D> infoHolder_;
  double labelX_ = 0;
  double labelY_ = 0;
  std::string lastTab_ = kInfusion;
  UniqueHandle pop_;
};
