/*
 * Opens the forge in two stages: onShow creates the data objects for this opening and starts
 * loading the sheet, and build then makes the tabs and the first page. Each change of tab goes
 * through switchPanel, which throws the old panel away and makes a new one, so whatever must
 * outlast a tab lives in the shared data objects. The panels reach these and the sheet through the
 * window's singleton. A link, kept in infoJump, can choose the first tab and decide where closing
 * leads.
 */
#include "view/ui/forge/ForgeUI.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/TabHelpAlert.h"
#include "view/ui/forge/forging/ForgingPanel.h"
#include "view/ui/forge/synthesis/InfoSysnthesisManager.h"
#include "view/ui/forge/synthesis/SynthesisBubbleTips.h"
#include "view/ui/forge/synthesis/SynthesisPanel.h"
#include "view/ui/forge/transfer/ZhuanyiPanel.h"
#include "view/ui/forge/wash/XilianPanel.h"

namespace {

struct Tab {
  const char* key;
  double x;
  int featureId;
};

constexpr Tab kTabs[] = {{"forge", 7, 0}, {"synthesis", 179, 1026}, {"rl", 348, 5093}, {"zy", 517, 5093}};
constexpr double kTabY = 5;
constexpr Point kSynthesisArrow{162, 31};  // Just inside the synthesis tab's right end: our tabs are narrower.
constexpr Point kBadge{312, 0};
constexpr Point kCloseArrow{8, 38};  // Inside the round button: at its edge the arrow took no tap.

// This compares a prefix, so longer keys can match too, unlike the exact comparisons in firstTab.
bool leadsToSynthesis(const Ref<InfoSystemJump>& jump) {
  return SystemJumpManager::getKeyPrefix(jump, 2) == "duanzao_canpian";
}

// A link outranks the data, and one with an unknown key leads to forging. Without a link,
// forgeUIType "rl" opens "rl", but the same value together with a "type" opens synthesis. If
// forgeUIType is empty, forging opens even when there is a "type".
std::string firstTab(const Value& data, const Ref<InfoSystemJump>& jump) {
  if (jump) {
    if (leadsToSynthesis(jump)) return "synthesis";
    return jump->key == "duanzao_xilian" ? "rl" : jump->key == "duanzao_zhuanyi" ? "zy" : "forge";
  }
  const std::string wanted = data["forgeUIType"].toString();
  return wanted.empty() ? "forge" : data.has("type") ? "synthesis" : wanted;
}

}  // namespace

void ForgeUI::onShow(const Value& data) {
  initUI();
  UserDataManager::getInstance().emit(UserDataManager::EVENT_UPDATE_TIPS);
  infoJump = InfoSystemJump::fromData(data);
  data_ = keep(make<InfoForgeManager>());
  // The blueprints are built on data_, so data_ has to be made first.
  blueprints_ = keep(make<InfoSysnthesisManager>(data_));
  // The window object is a singleton and outlives this opening, so it must drop its references
  // here. After this, forgeData and blueprintData have nothing to dereference and must not be
  // called.
  onDispose([this] {
    data_ = nullptr;
    blueprints_ = nullptr;
  });
  // With a link the data is replaced by an empty value, so that the synthesis panel gets none of
  // it.
  loadSheet("assets/images/ui/forgeUI/forgeUI", [=, this] { build(infoJump ? Value() : data); });
}

void ForgeUI::build(const Value& data) {
  addImage({0, 610}, "assets/images/img/mrdown.swf");
  // The page is added before the tabs, so that the panels put into it later stay beneath them.
  page_ = add<RSprite>(true);
  tabs_ = add<RTabListPanel>([this](const std::string& key) {
    // The first page is opened by a direct call of switchPanel, not through this callback, so the
    // link is still there for it. Other links survive a change of tab and still decide where
    // closing leads.
    if (leadsToSynthesis(infoJump)) infoJump = nullptr;  // Leaving the tab ends such a link.
    switchPanel(key);
  });
  for (const Tab& tab : kTabs) {
    const std::string name = concat("forge/tab_", tab.key);
    tabs_->addStateTab(sheet_, name, tab.key, tab.x, kTabY, tab.featureId);
  }
  badge_ = tabs_->addBadge("synthesis", make<SynthesisBubbleTips>(), kBadge);
  raiseButtons();
  switchPanel(firstTab(data, infoJump), data);

  using enum GuideDirection;
  // After its steps, the tutorial goes on in the city.
  GuideManager::getInstance().registerTargets(*this, {{btn_close, 1010, 101004, kCloseArrow, Right},
                                                      {btn_close, 0, GuideSystemData::wayBackPoint, kCloseArrow, Right},
                                                      {tabs_->getTab("synthesis"), 1027, 102702, kSynthesisArrow, Left},
                                                      {nullptr, 1012, 101211}});
}

void ForgeUI::switchPanel(const std::string& key, const Value& data) {
  // The old panel goes before the new one is made, so two never listen to the shared data at once.
  // A key that matches no panel leaves the page empty.
  page_->disposeChildren();
  tabs_->selectTabType(key);
  setOpenHelp(key == "rl" || key == "zy", [this, isWash = key == "rl"] { make<TabHelpAlert>(sheet_, isWash); });
  badge_->setVisible(key != "synthesis");
  if (key == "synthesis") page_->add<SynthesisPanel>(data);
  if (key == "forge") page_->add<ForgingPanel>();
  if (key == "rl") page_->add<XilianPanel>();
  if (key == "zy") page_->add<ZhuanyiPanel>();
}

void ForgeUI::onBtnClose() {
  // A link that knows its origin leads back there, and the ordinary closing below is not run.
  if (infoJump && infoJump->from) return SystemJumpManager::jump(infoJump->from);
  GuideManager::getInstance().done({101004});
  BasicUI::onBtnClose();
}
