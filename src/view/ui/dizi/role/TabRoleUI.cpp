#include "view/ui/dizi/role/TabRoleUI.h"

#include "view/ui/dizi/role/DiziPlugInPanel.h"
#include "view/ui/dizi/role/DiziRoleRtPanel.h"
#include "view/ui/dizi/role/MsgRtList.h"

namespace {
constexpr int kStripPoint = 202306;
}  // namespace

TabRoleUI::TabRoleUI() : DiziColumnsTab(RosterKind::Show) {
  const auto list = make<MsgRtList>();
  addAt<DiziRoleRtPanel>(kRightAt);
  addChild(list, kRightAt);
  addAt<DiziPlugInPanel>(kMiddleAt, list);
  start(kStripPoint);
}
