/*
 * Picks the tab class for a type name and returns the one new object twice, as the view that owns
 * it and as the interface that takes answers.
 */
#include "view/ui/alliance/allianceInfo/AllianceTabs.h"

#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/TabActivety.h"
#include "view/ui/alliance/allianceInfo/TabInfo.h"
#include "view/ui/alliance/allianceInfo/TabManager.h"
#include "view/ui/alliance/allianceInfo/TabShop.h"

namespace AllianceTabs {

namespace {

template <class Tab, class... Args>
std::pair<Ref<RSprite>, IAllianceTab*> made(Args&&... args) {
  // The leading :: is needed, because inside this namespace a plain `make` finds the function
  // below and hides the global template.
  const auto tab = ::make<Tab>(std::forward<Args>(args)...);
  // The bare pointer is good only while the Ref beside it, or a copy, keeps the tab alive.
  return {tab, tab.get()};
}

}  // namespace

std::pair<Ref<RSprite>, IAllianceTab*> make(const std::string& type, const Ref<CBigImages>& sheet,
                                            const Ref<CBigImages>& sheet2) {
  if (!sheet || !sheet2) return {};
  if (type == AllianceInfoUI::kInfoTab) return made<TabInfo>(sheet, sheet2);
  if (type == AllianceInfoUI::kActivityTab) return made<TabActivety>(sheet);
  if (type == AllianceInfoUI::kShopTab) return made<TabShop>(sheet);
  if (type == AllianceInfoUI::kManagerTab) return made<TabManager>(sheet);
  return {};
}

}  // namespace AllianceTabs
