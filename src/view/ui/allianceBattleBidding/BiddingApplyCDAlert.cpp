/*
 * Shows the length of the bidding cooldown once and redraws the time left each time the manager
 * reports a change. The alert counts nothing itself: both figures come from the manager's
 * infoPanel, and both are 0 when there is none.
 */
#include "view/ui/allianceBattleBidding/BiddingApplyCDAlert.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "ui/alert/PAlertPanel.h"
#include "view/ui/AllianceBattleBiddingUI.h"
#include "view/ui/allianceBattleBidding/InfoABBManager.h"

namespace {

constexpr Size kDialog{600, 315};
constexpr char kTitle[] = "assets/images/img/title_small.png";
constexpr uint32_t kLength = 34078, kLeft = 34079;
constexpr uint32_t kInk = 0x530E06;

}  // namespace

void BiddingApplyCDAlert::open(InfoABBManager& manager) {
  AllianceBattleBiddingUI::getInstance().restBelowClock(PAlertPanel::showMyPanel(
      kDialogKind, make<BiddingApplyCDAlert>(manager), kDialog.width, kDialog.height, {.title = kTitle, .ok = true}));
}

BiddingApplyCDAlert::BiddingApplyCDAlert(InfoABBManager& manager) : RSprite(true), manager_(&manager) {
  // Read only here, so the first line keeps this length for as long as the alert is open.
  const int length = manager.infoPanel ? manager.infoPanel->applyCD : 0;
  addLabel({0, 80}, Lan::t(kLength, "#E60000", length),
           {.color = kInk, .size = 26, .width = kDialog.width, .align = TextAlign::Center});
  left_ = addLabel({0, 130}, "", {.color = kInk, .size = 26, .width = kDialog.width, .align = TextAlign::Center});
  listen(manager, InfoABBManager::EVENT_APPLY_CD, [this] { redraw(); });
  // The label is made empty, so it is filled now and does not wait for the next event.
  redraw();
}

void BiddingApplyCDAlert::redraw() {
  // The manager is held weakly and may be gone before the alert; the time left then reads as 0.
  const auto manager = manager_.lock();
  const int left = manager && manager->infoPanel ? manager->infoPanel->applyLeftCD : 0;
  left_->setHtml(Lan::t(kLeft, RTools::secToClockStr(left)));
}
