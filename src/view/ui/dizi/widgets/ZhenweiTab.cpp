/*
 * Keeps one tab for each key and moves the selection among them: a tap or an outside call reaches
 * switchTab(), which updates the tabs whose state differs and then reports the key.
 */
#include "view/ui/dizi/widgets/ZhenweiTab.h"

ZhenweiTab::ZhenweiTab(ChangeHandler onZhenweiChange, ItemZhenwei::LevelAt levelAt)
    : RSprite(true), onChange_(std::move(onZhenweiChange)), levelAt_(levelAt) {
  on(ItemZhenwei::ZHEN_WEI_SELETED, [this](const std::string& type) { switchTab(type); });
}

void ZhenweiTab::addTabItem(Ref<BitmapData> normal, Ref<BitmapData> selected, Ref<BitmapData> locked, double x,
                            double y, const std::string& type, int openLevel) {
  tabs_[type] = addAt<ItemZhenwei>({x, y}, normal, selected, locked, type, openLevel, levelAt_);
}

void ZhenweiTab::switchTab(const std::string& type, bool doCall) {
  for (const auto& [key, tab] : tabs_) {
    // A tapped tab has already selected itself before its event arrives, so this skips it and
    // turns off the earlier one.
    if (tab->selected() != (key == type)) tab->setSelected(key == type);
  }
  if (doCall && onChange_ && tabs_.contains(type)) onChange_(type);
}
