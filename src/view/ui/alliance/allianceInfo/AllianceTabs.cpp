#include "view/ui/alliance/allianceInfo/AllianceTabs.h"

#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/TabActivety.h"
#include "view/ui/alliance/allianceInfo/TabInfo.h"

namespace AllianceTabs {

namespace {

template <class Tab, class... Args>
std::pair<Ref<RSprite>, IAllianceTab*> made(Args&&... args) {
  const auto tab = ::make<Tab>(std::forward<Args>(args)...);
  return {tab, tab.get()};
}

}  // namespace

std::pair<Ref<RSprite>, IAllianceTab*> make(const std::string& type, const Ref<CBigImages>& sheet,
                                            const Ref<CBigImages>& sheet2) {
  if (!sheet || !sheet2) return {};
  if (type == AllianceInfoUI::kInfoTab) return made<TabInfo>(sheet, sheet2);
  if (type == AllianceInfoUI::kActivityTab) return made<TabActivety>(sheet);
  return {};
}

}  // namespace AllianceTabs
