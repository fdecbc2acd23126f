// The opened formations as cards, with tabs that filter them by size.
#pragma once

#include "view/scene/formation/IFormationPanel.h"

class SPageMovePanel3D;
class STabPanel3D;

class FormationMainPanel : public IFormationPanel {
 public:
  FormationMainPanel();

  void show(const Ref<OpenFormation>& data) override;

 private:
  void rebuild();
  void selectTab(const std::string& type);
  void reveal();

  Ref<SPageMovePanel3D> pages_;
  Ref<STabPanel3D> tabs_;
  FormationList cards_;
  UniqueHandle waitForCover_;
};
