// The compounding tab: the type selector, the grid of the player's gems of that type, and the compound panel.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RUIComponent.h"

struct InfoGemCompoundPanel;
class SelectGemTypePanel;
class SelectGemPanel;
class GemCompoundRightPanel;

class GemCompoundPanel : public RUIComponent {
 public:
  static constexpr char kPage[] = "GemService.synthesisPage";

  GemCompoundPanel();
  void dispose() override;

  Ref<InfoGemCompoundPanel> info;
  Ref<SelectGemTypePanel> gemTypePanel;
  Ref<SelectGemPanel> gemOwnPanel;
  Ref<GemCompoundRightPanel> gemRightPanel;

 private:
  void onPage(const Value& content);
  void countChanged(int id);
};
