#include "view/ui/dadian/TequanPageBox.h"

#include "model/tb/shop/TequanTb.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dadian/ActivatePanel.h"
#include "view/ui/dadian/DaDianUI.h"
#include "view/ui/dadian/PrivilegeBox.h"

void TequanPageBox::render() {
  disposeChildren();
  if (isNull()) return;
  add<PrivilegeBox>(data(), PrivilegeBox::kStore);
}

void TequanPageBox::mouseClickFun() {
  if (isNull()) return;
  GuideManager::getInstance().done({DaDianUI::kGuideCards});
  make<ActivatePanel>(data());
}
