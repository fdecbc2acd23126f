#include "view/ui/dadian/TequanPageBox.h"

#include "model/tb/shop/TequanTb.h"
#include "view/ui/dadian/ActivatePanel.h"
#include "view/ui/dadian/PrivilegeBox.h"

void TequanPageBox::render() {
  disposeChildren();
  if (isNull()) return;
  add<PrivilegeBox>(data(), PrivilegeBox::kStore);
}

void TequanPageBox::mouseClickFun() {
  if (isNull()) return;
  make<ActivatePanel>(data());
}
