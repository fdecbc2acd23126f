#include "view/ui/dizi/train/TabTrainUI.h"

#include "model/rtools/Lookups.h"
#include "ui/icon/TequanIcon.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/guide/InfoGuideSingleData.h"
#include "view/ui/dizi/DiziLfCtrlPanel.h"
#include "view/ui/dizi/NowDiziUI.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/train/DiziTrainMidPanel.h"
#include "view/ui/dizi/train/DiziTrainRtPanel.h"

namespace {

constexpr int kStripPoint = 202403;
constexpr int kPrivilegeFeature = 1800;
constexpr int kTrainingPrivilege = 1004;
constexpr Point kPrivilegeAt{886, 88};

// The training that the jump to this screen names. It holds for the first showing of the tab only.
std::string takeJumpWord() {
  Ref<InfoSystemJump>& jump = NowDiziUI::getInstance().infoJump;
  return jump && jump->word(1) == "xunlian" ? std::exchange(jump, nullptr)->word(2) : "";
}

}  // namespace

TabTrainUI::TabTrainUI() : DiziColumnsTab(RosterKind::Train) {
  // In this order: the middle must have taken a new disciple before the right names the bar to draw.
  addAt<DiziTrainMidPanel>(kMiddleAt);
  addAt<DiziTrainRtPanel>(kRightAt, takeJumpWord());
  listen(DiziDataManager::getInstance(), DiziEvents::DATA_INZHENWEI_DIZILIST_LOADED, [this] { addPrivilegeIcon(); },
         {.once = true});
  start({{kStripPoint, DiziLfCtrlPanel::kGuideTip, GuideDirection::Left}});
}

void TabTrainUI::addPrivilegeIcon() {
  if (!RTools::systemModeIsOpen(kPrivilegeFeature) || !RTools::systemModeIsOpen(NowDiziUI::kTrainFeature)) return;
  addAt<TequanIcon>(kPrivilegeAt, kTrainingPrivilege, !DiziDataManager::getInstance().tequan_level)->setScale(0.7);
}
