// The forge window: a bar of tabs (forging, synthesis, wash, transfer) over one sheet and one set of data.
#pragma once

#include "view/ui/BasicUI.h"

class InfoForgeManager;
class InfoSysnthesisManager;
class RTabListPanel;
struct InfoSystemJump;

class ForgeUI : public BasicUI {
 public:
  static ForgeUI& getInstance() { return singleton<ForgeUI>(); }

  // These belong to this opening of the window.
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<InfoForgeManager>& infoManager() const { return data_; }
  const Ref<InfoSysnthesisManager>& blueprints() const { return blueprints_; }

  Ref<InfoSystemJump> infoJump;  // The link that the window was opened by, if any.

 private:
  void onShow(const Value& data) override;
  void onBtnClose() override;
  void build(const Value& data);
  void switchPanel(const std::string& key, const Value& data = {});

  Ref<InfoForgeManager> data_;
  Ref<InfoSysnthesisManager> blueprints_;
  Ref<RTabListPanel> tabs_;
  Ref<RSprite> badge_;
  Ref<RSprite> page_;
};

// For the pieces of the tabs, while the window is open.
inline const Ref<CBigImages>& forgeSheet() { return ForgeUI::getInstance().bigImages(); }
inline InfoForgeManager& forgeData() { return *ForgeUI::getInstance().infoManager(); }
inline InfoSysnthesisManager& blueprintData() { return *ForgeUI::getInstance().blueprints(); }
