/*
 * Builds the bag's tabs, balances and grid, fetches the item lists, and routes each change of an
 * item back into them. An answer replaces infoPack_ and marks the first tab before its follow-up
 * runs, so the follow-up reads the new lists. All cells share one tooltip and one set of actions,
 * whose events come back here.
 */
#include "view/ui/bag/PackPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/guide/GuideManager.h"
#include "view/ui/bag/PackUI.h"
#include "view/ui/bag/TipsPack.h"

namespace {

struct Tab {
  const char* key;
  double y;
  InfoPack::Items InfoPack::* list;
};
constexpr Tab kTabs[] = {
    {"sundry", 143, &InfoPack::sundryList}, {"equip", 283, &InfoPack::equipList}, {"gem", 423, &InfoPack::stoneList}};
constexpr double kTabX = 30;
constexpr Point kGrid{111, 185};
constexpr PageLayout kPage{6, 3, {135, 135}, {790, 370}};
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;

}  // namespace

PackPanel::PackPanel(const Ref<CBigImages>& sheet) : RSprite(true) {
  const auto actions = keep(make<PackItemActions>());
  const auto tips = keep(make<TipsPack>(actions));

  const auto gold = add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kInk, 510, 90);
  const auto silver = add<RUserAssetsTF>(UserDataManager::TYPE_SILVER, kInk, 750, 90);
  tips->keepClearOf({gold, silver});
  addPicture({88, 145}, sheet, "bg_pack");
  tabs_ = add<RTabListPanel>([this](const std::string&) { showList(); });
  for (const Tab& tab : kTabs) {
    const std::string name = concat("tab_", tab.key);
    tabs_->addStateTab(sheet, name, tab.key, kTabX, tab.y);
  }
  grid_ = addAt<RPageMovePanel<PackMatterBox>>(kGrid, kPage, [tips] { return make<PackMatterBox>(tips); });
  grid_->autoComple = true;

  fetch([this] { showList(); });
  listen(actions, PackItemActions::EVENT_CHANGE, [this](const Ref<InfoPackItem>& item) { itemChanged(item); });
  listen(actions, PackItemActions::EVENT_REDATA, [this] {
    // The fetch marks the sundry tab, so the sundry list is the one to hand over. The id tells
    // which old and new records are the same item, as the answer brings newly made objects.
    fetch([this] { grid_->dataUpdate(infoPack_->sundryList, [](const Ref<InfoPackItem>& item) { return item->id; }); });
  });
  GuideManager::getInstance().registerTargets(
      *this, {{grid_, 2014, PackMatterBox::kUsePoint, {146, 50}, GuideDirection::Left}});
}

void PackPanel::nudge() {
  // Needs both the data and the finished window, which come in either order. showList() and
  // PackUI::showComplete() both call it, so the later of the two gives the hint.
  if (infoPack_ && PackUI::getInstance().isShowComplete()) grid_->slip();
}

void PackPanel::fetch(Action then) {
  const auto take = [this, then = std::move(then)](const Value& content) {
    infoPack_ = make<InfoPack>(content);
    tabs_->selectTabType(kTabs[0].key);
    then();
  };
  PHPServer::getInstance().sendData("PackageService.getPackageList", {playerId()}, {.success = guard(take)});
}

void PackPanel::showList() {
  if (!infoPack_) return;
  // The search result is used without an end check, so every tab type has to be a key of kTabs.
  grid_->setData((*infoPack_).*std::ranges::find(kTabs, tabs_->type(), &Tab::key)->list);
  nudge();
}

void PackPanel::itemChanged(const Ref<InfoPackItem>& item) {
  if (item->ownNum <= 0) {
    grid_->removeData(item);
    // The item also leaves the stored lists; otherwise a change of tab would bring the used-up
    // item back into the grid.
    for (const Tab& tab : kTabs) std::erase((*infoPack_).*tab.list, item);
  } else if (const auto cell = grid_->getBox(item)) {
    cell->render();
  }
}
