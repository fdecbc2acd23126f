// The tooltip of one of the player's disciples, which it fetches from the server:
//
//   cell->setTipsFun([id] { return TipsDizi::openFor(id); });
#pragma once

#include "ui/tips/BasicTips.h"

class TipsDizi : public BasicTips {
 public:
  static constexpr char SERVICE_GET_INFO[] = "LianGongService.getNpcAllInfo";

  static Ref<BasicTips> openFor(int discipleId);

  TipsDizi();

  // The panel shows when the answer comes.
  void setUserNpcId(int discipleId);
};
