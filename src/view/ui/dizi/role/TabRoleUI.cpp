#include "view/ui/dizi/role/TabRoleUI.h"

#include "view/guide/InfoGuideSingleData.h"
#include "view/ui/dizi/DiziLfCtrlPanel.h"
#include "view/ui/dizi/role/DiziPlugInPanel.h"
#include "view/ui/dizi/role/DiziRoleRtPanel.h"
#include "view/ui/dizi/role/MsgRtList.h"

namespace {
constexpr int kSecondPositionPoint = 202306, kThirdPositionPoint = 204009;
}  // namespace

TabRoleUI::TabRoleUI() : DiziColumnsTab(RosterKind::Show) {
  const auto list = make<MsgRtList>();
  addAt<DiziRoleRtPanel>(kRightAt);
  addChild(list, kRightAt);
  addAt<DiziPlugInPanel>(kMiddleAt, list);
  // Beside the strip stand the gear slots; below its second tab, the third tab's lock and a band clear of the slots,
  // and below the third, the band above the others' button.
  start({{kSecondPositionPoint, DiziLfCtrlPanel::kGuideTipBelow, GuideDirection::Up},
         {kThirdPositionPoint, DiziLfCtrlPanel::kThirdGuideTip, GuideDirection::Left}});
}
