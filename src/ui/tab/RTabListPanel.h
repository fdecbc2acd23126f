// A bar of picture tabs, of which one at a time is selected:
//
//   tabs_ = add<RTabListPanel>([this](const std::string& type) { showPage(type); });
//   tabs_->addSheetTab(sheet_, "tab_wash_", "wash", 40, 0);
//   tabs_->selectTabType("wash");
#pragma once

#include "ui/tab/RTabBox.h"

class RTabListPanel : public RUIComponent {
 public:
  using ChangeHandler = std::function<void(const std::string& type)>;

  explicit RTabListPanel(ChangeHandler onChange = {}) : onChange_(std::move(onChange)) {}
  void dispose() override;

  // A tab with a feature id shows only if the player has opened that feature by now.
  Ref<RTabBox> addTab(const std::string& upPath, const std::string& downPath, std::string type, double x, double y,
                      int featureId = 0);
  Ref<RTabBox> addTabBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, std::string type, double x, double y,
                                int featureId = 0);
  // Of the regions name + "1" and name + "2".
  Ref<RTabBox> addSheetTab(Arg<CBigImages> sheet, const std::string& name, std::string type, double x, double y,
                           int featureId = 0);
  // Of the regions name + "_up" and name + "_down".
  Ref<RTabBox> addStateTab(Arg<CBigImages> sheet, const std::string& name, std::string type, double x, double y,
                           int featureId = 0);

  // Does not call the change handler.
  void selectTabType(const std::string& type);
  Ref<RTabBox> getTab(const std::string& type) const;
  const std::string& type() const { return type_; }

  // Puts a badge on the tab of `type`, at `position` in the bar's coordinates. It is the tab's child, so it shows only
  // while the tab does: a tab hidden by the player's level hides its badge too.
  template <class T>
  Ref<T> addBadge(const std::string& type, Ref<T> badge, Point position) {
    const Ref<RTabBox> tab = getTab(type);
    return tab->addChild(std::move(badge), position - tab->position());
  }

 private:
  Ref<RTabBox> addBlankTab(std::string type, Point position, int featureId);
  void choose(const RTabBox& chosen);

  ChangeHandler onChange_;
  std::vector<Ref<RTabBox>> tabs_;
  std::string type_;
};
