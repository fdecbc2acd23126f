/*
 * Shows the ranking window and switches between its two pages, which are singletons shown inside
 * it one at a time. show clears what an earlier showing left, opens the sheet and queues the
 * panel; build makes the tabs once the sheet is there.
 */
#include "view/scene/allianceBattle/rankAward/ABRankAward.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/scene/allianceBattle/alert/ABAlertParts.h"
#include "view/scene/allianceBattle/rankAward/ABRankAwardGongxianUI.h"
#include "view/scene/allianceBattle/rankAward/ABRankAwardJifenUI.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/allianceBattle/rankAward";
constexpr Point kJifenTabAt{40, 46}, kGongxianTabAt{196, 46}, kBackgroundAt{25, 100}, kPageAt{35, 110};

}  // namespace

void ABRankAward::show() {
  dispose();
  bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
  PAlertPanel::showSimplePanel(ABAlertParts::kResultKind, Ref<DisplayObject>(this), kWidth, kHeight, [] {
    Screens::open(GameManager::MAIN);
  })->autoShow();
}

void ABRankAward::build() {
  addPicture(kBackgroundAt, bigImages, "bg_rank");
  tabs_ = add<RTabListPanel>([this](const std::string& type) { showTab(type); });
  tabs_->addSheetTab(bigImages, "tab_jifen_", kJifen, kJifenTabAt.x, kJifenTabAt.y);
  tabs_->addSheetTab(bigImages, "tab_gongxian_", kGongxian, kGongxianTabAt.x, kGongxianTabAt.y);
  tabs_->selectTabType(kJifen);
  // If selecting the tab has already reported it, showTab finds the type unchanged and returns;
  // otherwise this call opens the page.
  showTab(kJifen);
}

void ABRankAward::showTab(const std::string& type) {
  if (type == tab_) return;
  // An empty tab_, as after dispose, takes the second branch.
  tab_ == kJifen ? ABRankAwardJifenUI::getInstance().close() : ABRankAwardGongxianUI::getInstance().close();
  tab_ = type;
  IUI& page = type == kJifen ? static_cast<IUI&>(ABRankAwardJifenUI::getInstance())
                             : static_cast<IUI&>(ABRankAwardGongxianUI::getInstance());
  page.show(*this);
  // IUI has no position of its own, so the page is placed through its display side.
  if (auto* shown = dynamic_cast<DisplayObject*>(&page)) shown->setPosition(kPageAt);
}

void ABRankAward::dispose() {
  ABRankAwardJifenUI::getInstance().close();
  ABRankAwardGongxianUI::getInstance().close();
  // Without this the next build would find the points tab already current and show no page.
  tab_.clear();
  tabs_ = nullptr;
  RSprite::dispose();
  if (bigImages) bigImages->dispose();
  bigImages = nullptr;
}
