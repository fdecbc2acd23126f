/*
 * The ways to add a tab all go through addBlankTab, which places it, hooks its click and stores
 * it, before its two images are set. A click runs choose, which marks the tab, stores its type and
 * calls the handler; selectTabType does the same from code, without the handler.
 */
#include "ui/tab/RTabListPanel.h"

#include "ui/sheet/CBigImages.h"

void RTabListPanel::dispose() {
  onChange_ = nullptr;
  tabs_.clear();
  RUIComponent::dispose();
}

Ref<RTabBox> RTabListPanel::addTab(const std::string& upPath, const std::string& downPath, std::string type, double x,
                                   double y, int featureId) {
  const auto tab = addBlankTab(std::move(type), {x, y}, featureId);
  tab->loadSwf(upPath, downPath);
  return tab;
}

Ref<RTabBox> RTabListPanel::addTabBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, std::string type, double x,
                                             double y, int featureId) {
  const auto tab = addBlankTab(std::move(type), {x, y}, featureId);
  tab->setBmpList(std::move(up), std::move(down));
  return tab;
}

Ref<RTabBox> RTabListPanel::addSheetTab(Arg<CBigImages> sheet, const std::string& name, std::string type, double x,
                                        double y, int featureId) {
  return addTabBitmapData(sheet->getBitmapData(name + "1"), sheet->getBitmapData(name + "2"), std::move(type), x, y,
                          featureId);
}

Ref<RTabBox> RTabListPanel::addStateTab(Arg<CBigImages> sheet, const std::string& name, std::string type, double x,
                                        double y, int featureId) {
  return addTabBitmapData(sheet->getBitmapData(name + "_up"), sheet->getBitmapData(name + "_down"), std::move(type), x,
                          y, featureId);
}

void RTabListPanel::selectTabType(const std::string& type) {
  // Matches by type: tabs that share one are selected together, and an unknown type leaves none
  // selected, though type() then returns it.
  for (const auto& tab : tabs_) tab->setSelected(tab->type == type);
  type_ = type;
}

Ref<RTabBox> RTabListPanel::getTab(const std::string& type) const {
  for (const auto& tab : tabs_) {
    if (tab->type == type) return tab;
  }
  return nullptr;
}

Ref<RTabBox> RTabListPanel::addBlankTab(std::string type, Point position, int featureId) {
  const auto tab = addAt<RTabBox>(position, std::move(type));
  if (featureId != 0) tab->setSystemOpenID(featureId);
  listen(tab, RTabBox::TAB_CLICK_EVENT, [this, tab = tab.get()] { choose(*tab); });
  tabs_.push_back(tab);
  return tab;
}

void RTabListPanel::choose(const RTabBox& chosen) {
  // Compares addresses rather than types, so of two tabs that share a type just the tapped one is
  // selected.
  for (const auto& tab : tabs_) tab->setSelected(tab.get() == &chosen);
  type_ = chosen.type;
  // A copy is called, because a handler that disposes this panel clears onChange_ while it is
  // still running.
  if (const auto handler = onChange_) handler(chosen.type);
}
