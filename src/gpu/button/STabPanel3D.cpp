/*
 * Creates the tabs, listens to their taps and passes the selection on to them. A tap goes through
 * choose, which marks the tapped tab and then tells the handler, while selectTabType marks tabs by
 * their type.
 */
#include "gpu/button/STabPanel3D.h"

void STabPanel3D::dispose() {
  tabs_.clear();
  CSprite3D::dispose();
}

void STabPanel3D::addTabTexture(Ref<Texture> up, Ref<Texture> down, std::string type, double x, double y,
                                int sysModeID) {
  const auto tab = addAt<STabItem3D>({x, y}, std::move(up), std::move(down), std::move(type));
  if (sysModeID != 0) tab->setSystemOpenID(sysModeID);
  listen(tab, STabItem3D::TAB_CLICK_EVENT, [this, &tapped = *tab] { choose(tapped); });
  tabs_.push_back(tab);
}

void STabPanel3D::selectTabType(const std::string& type) {
  type_ = type;
  // Tabs that share the type are all selected; a type that no tab has clears the selection but is
  // still remembered.
  for (const auto& tab : tabs_) tab->setSelected(tab->type() == type);
}

Ref<STabItem3D> STabPanel3D::getTab(const std::string& type) const {
  for (const auto& tab : tabs_) {
    if (tab->type() == type) return tab;
  }
  return nullptr;
}

void STabPanel3D::choose(const STabItem3D& tapped) {
  type_ = tapped.type();
  // Compares the tab itself, not its type, so of two tabs with equal types only the tapped one is
  // selected. This comes before the handler, which therefore sees the new selection.
  for (const auto& tab : tabs_) tab->setSelected(tab == &tapped);
  if (onChange_) onChange_(tapped.type());
}
