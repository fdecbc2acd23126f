// The dispersal dialog: gives up heroes and hero cards for trait points, paying in martial spirit or in gold.
#pragma once

#include "ui/list/PMoveBoxPanel.h"
#include "view/ui/xiakeTeji/ItemSanGong.h"
#include "view/ui/xiakeTeji/TraitDialog.h"

class RTabListPanel;

class SanGongAlert : public TraitDialog {
 public:
  SanGongAlert(Ref<CBigImages> sheet, const Value& content);
  ~SanGongAlert() override;

 private:
  using Mode = DispersalEntry::Mode;

  struct Figures {
    Mode mode;
    Ref<TextField> price;
    Ref<TextField> gain;
  };

  void addList();
  void addModeRows();
  void chooseMode(Mode mode);
  // While ordinary dispersals are counted, no other mode can be chosen.
  void applyOrdinaryCount(int count);
  void showFigures();
  void showEmptyState();
  void confirm();
  void disperse();

  Ref<PMoveBoxPanel<ItemSanGong>> list_;
  Ref<RTabListPanel> modeRows_;
  Ref<DisplayObject> highlight_;
  Ref<TextField> countText_;
  std::vector<Figures> figures_;
  std::vector<Ref<DisplayObject>> figureIcons_;
  Mode mode_ = Mode::Ordinary;
};
