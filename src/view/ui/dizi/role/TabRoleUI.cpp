#include "view/ui/dizi/role/TabRoleUI.h"

#include "view/guide/InfoGuideSingleData.h"
#include "view/ui/dizi/DiziLfCtrlPanel.h"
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
  // Beside the strip stand the gear slots; below its second tab, the third tab's lock and a band clear of the slots.
  start(kStripPoint, DiziLfCtrlPanel::kGuideTipBelow, GuideDirection::Up);
}
