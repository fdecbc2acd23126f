/*
 * Puts the title, tabs and study button around a container whose content is replaced with each
 * tab. openTab links a tab to its hill: it sets the manager's status, from which the new page then
 * takes its heroes and labels.
 */
#include "view/ui/xiake/XiakeManager.h"

#include "core/GameManager.h"
#include "core/scene/ISceneFrame.h"
#include "core/scene/Screens.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/xiake/XiakeControl.h"
#include "view/ui/xiake/XiakeHillPage.h"

namespace {

constexpr char STATUS_QIAN[] = "status_qian";
constexpr char STATUS_HOU[] = "status_hou";
constexpr int kStudyFeature = 5050;

constexpr Point kTitleMiddle{480, 45};
constexpr Point kListBackgroundAt{20, 90};
constexpr Size kListBackground{920, 360};
constexpr Point kFrontTabAt{30, 36};
constexpr Point kBackTabAt{185, 36};
constexpr Point kStudyButtonAt{690, 26};

void goToStudy() {
  // When the study scene is already running, its key is not opened a second time.
  const bool isThere = GameManager::game->sceneType() == GameManager::WUYINYOUXUE;
  Screens::open(isThere ? "" : GameManager::WUYINYOUXUE);
}

}  // namespace

XiakeManager::XiakeManager(const Ref<CBigImages>& sheet, const Ref<XiakeControl>& control) : RSprite(true) {
  addPicture({}, sheet, "侠客管理")->centerOn(kTitleMiddle);
  addAt<GridBitmapShape>(kListBackgroundAt, sheet->getBitmapData("grid9_panel"), kListBackground);

  const auto page = add<RSprite>(true);
  const auto openTab = [=](const std::string& type) {
    // The order matters: the old page goes before the status changes, and the new one comes after
    // it, because its constructor reads the status. The container itself stays, and with it its
    // place beneath the tabs.
    page->disposeChildren();
    control->manager().setCurStatus(type == STATUS_QIAN ? Hill::Front : Hill::Back);
    page->add<XiakeHillPage>(sheet, control);
  };
  const auto tabs = add<RTabListPanel>(openTab);
  tabs->addSheetTab(sheet, "前山", STATUS_QIAN, kFrontTabAt.x, kFrontTabAt.y);
  tabs->addSheetTab(sheet, "后山", STATUS_HOU, kBackTabAt.x, kBackTabAt.y);
  addAt<PBmpButton>(kStudyButtonAt, sheet, "武林游学", goToStudy)->setSystemOpenID(kStudyFeature);

  tabs->selectTabType(STATUS_QIAN);
  // Builds the first page directly, without relying on selectTabType to run the callback.
  openTab(STATUS_QIAN);
}
