// The GPU root of the formation scene: the sheet, the scene's buttons, one panel at a time, and a layer for choosers.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "view/scene/formation/IFormationPanel.h"

class CTextureAtlas;

class FormationScene3D : public CSprite3D, public IGpuStageBox {
 public:
  // Throws while the scene is closed.
  static FormationScene3D& current();

  void SSStart();
  void dispose() override;

  const Ref<CTextureAtlas>& txtureAtals() const { return sheet_; }
  CSprite3D& topLayer() const { return *topLayer_; }

 private:
  void build();
  template <class Panel>
  void switchTo(Ref<IFormationPanel>& panel, const Ref<OpenFormation>& data = nullptr);
  void openCard(const Ref<OpenFormation>& card);
  void goBack();
  void showExperts();

  Ref<CTextureAtlas> sheet_;
  Ref<CSprite3D> bottomLayer_;
  Ref<CSprite3D> holder_;
  Ref<CSprite3D> topLayer_;
  Ref<IFormationPanel> list_, discovery_, detail_;
  Ref<IFormationPanel> shown_;
};
