/*
 * Builds the compounding tab and links its three parts: a chosen type fills the grid, a chosen gem
 * goes to the right panel, and a changed count comes back to grid and glow. The page is requested
 * once in the constructor, and nothing is listed until its answer arrives. The parts share one
 * page record, so a count written by the right panel is what the others read.
 */
#include "view/ui/gem/compound/GemCompoundPanel.h"

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/compound/GemCompoundRightPanel.h"
#include "view/ui/gem/compound/GemCompoundStaticClass.h"
#include "view/ui/gem/compound/SelectGemPanel.h"
#include "view/ui/gem/compound/SelectGemTypePanel.h"

namespace {

constexpr Point kTitle{44, 78};
constexpr Point kGold{290, 74};
// The type selector's page dots fit between its cells and the grid below it.
constexpr Point kTypes{30, 120};
constexpr Point kGems{30, 300};
constexpr Point kRight{464, 78};
constexpr int kFirstType = 1;

}  // namespace

GemCompoundPanel::GemCompoundPanel() {
  addPicture(kTitle, gemSheet(), "compound/title_select_gem");
  add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, ColorManager::TXT_COLOR_BLACK, kGold.x, kGold.y);
  gemTypePanel = addAt<SelectGemTypePanel>(kTypes, [this](int type) { gemOwnPanel->show(type); });
  gemOwnPanel = addAt<SelectGemPanel>(kGems, [this](Ref<InfoGem> gem) { gemRightPanel->setData(std::move(gem)); });
  gemRightPanel = addAt<GemCompoundRightPanel>(kRight, [this](int id) { countChanged(id); });
  PHPServer::getInstance().sendData(kPage, {playerId()},
                                    {.success = guard([this](const Value& content) { onPage(content); })});
}

void GemCompoundPanel::dispose() {
  RUIComponent::dispose();
  GemUI::getInstance().showMask(false);
  GemCompoundStaticClass::clearAll();
  info = nullptr;
}

void GemCompoundPanel::onPage(const Value& content) {
  if (content.isNull()) return;
  info = make<InfoGemCompoundPanel>(content);
  GemCompoundStaticClass::infoGemCompoundPanel = info;
  gemOwnPanel->setPage(info);
  // The type cells take their glow from the static page, so it is set before they are drawn. The
  // selection comes last because it runs through the grid, which needs its page by then.
  gemTypePanel->update();
  gemRightPanel->panelData(info);
  gemTypePanel->select(kFirstType);
}

// The order matters: the cell of a used-up gem is emptied while the page can still find its
// record, and `gem` keeps that record alive for the glow after the list drops it.
void GemCompoundPanel::countChanged(int id) {
  gemOwnPanel->updateSingle(id);
  const Ref<InfoGem> gem = info ? info->getGemFromId(id) : nullptr;
  if (info) info->checkGemList();
  if (gem && gem->matterTb) gemTypePanel->redoGlow(gem->matterTb->diamondType);
}
