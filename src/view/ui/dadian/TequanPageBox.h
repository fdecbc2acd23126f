// One cell of the privilege store: the privilege's card, which opens its buy dialog.
#pragma once

#include "ui/list/BasicPageRender.h"

struct TequanTb;

class TequanPageBox : public BasicPageRender<Ref<TequanTb>> {
 protected:
  void render() override;
  void mouseClickFun() override;
};
