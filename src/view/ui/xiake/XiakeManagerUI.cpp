/*
 * Creates the manager and its control on each showing, and builds the content once the roster and
 * then the sheet have arrived.
 */
#include "view/ui/xiake/XiakeManagerUI.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "view/ui/dizi/InfoXiakeFromDizi.h"
#include "view/ui/xiake/InfoXiakeFromMPJY.h"
#include "view/ui/xiake/XiakeControl.h"
#include "view/ui/xiake/XiakeManager.h"

void XiakeManagerUI::onShow(const Value& data) {
  showData_ = data;
  initUI();
  const auto manager = keep(make<InfoXiakeManager>());
  const auto control = keep(make<XiakeControl>(manager));
  // Listens before initInfo() is called, so that the event cannot be missed however soon it comes.
  listen(manager, InfoXiakeManager::EVENT_INFO_INIT, [this, control] {
    loadSheet("assets/images/ui/nowDizi/manager", [this, control] {
      add<XiakeManager>(sheet_, control);
      raiseButtons();
    });
  });
  manager->initInfo();
}

void XiakeManagerUI::onBtnClose() {
  // This way back opens its own scene and skips the ordinary close below.
  if (InfoXiakeFromDizi::is(showData_)) return Screens::open(GameManager::DIZI);
  if (InfoXiakeFromMPJY::is(showData_)) reloadBrotherhood();
  BasicUI::onBtnClose();
}
