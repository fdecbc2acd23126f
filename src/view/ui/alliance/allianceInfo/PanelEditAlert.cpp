/*
 * Lets the leader type a notice and hands the text on by event when the input loses the focus. Two
 * flows run side by side: the input's focus events go through focused and left, while the stage's
 * keyboard events move the surrounding dialog up and back through moveDialog. Nothing is sent to
 * the server here.
 */
#include "view/ui/alliance/allianceInfo/PanelEditAlert.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/text/Html.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertObject.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/PInputText.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"

namespace {

constexpr int kHintText = 31051;
constexpr int kLongestNotice = 40;  // The hint names it: it said 26 of a field that took 40.
constexpr double kLift = 100;
constexpr Duration kMove = 250ms;

// On a stage 640 high this gives 145, and the lifted place is 45.
double centredY() { return (GameManager::stageHeight - PanelEditAlert::kDialogHeight) >> 1; }

}  // namespace

PanelEditAlert::PanelEditAlert(Ref<CBigImages> sheet, const std::string& notice) : RSprite(true) {
  // Without the sheet no listener is attached either, so left never meets an unset input_.
  if (!sheet) return;
  addImage({40, 60}, "assets/images/ui/allianceInfo/list1/bg_edit");
  addPicture({60, 200}, sheet, "bg_tipsiput");
  addLabel({100, 204}, Lan::t(kHintText, kLongestNotice), {.color = 0x530E06, .size = 22});
  input_ = add<PInputText>(80, 76, 0x530E06, 28);
  input_->setWH(380, 110, true);
  input_->setMaxLength(kLongestNotice, true, {}, false);
  // The server's notice may carry markup: the field shows what it reads as, and what the player leaves is plain.
  input_->setText(htmlToText(notice));
  listen(input_, Keyboard::kFocusIn, [this] { focused(); });
  listen(input_, Keyboard::kFocusOut, [this] { left(); });
  listen(Stage::get(), Stage::kSoftKeyboardShown, [this] { moveDialog(centredY() - kLift); });
  listen(Stage::get(), Stage::kSoftKeyboardHidden, [this] { moveDialog(centredY()); });
}

void PanelEditAlert::focused() { focused_ = true; }

void PanelEditAlert::left() {
  if (!focused_) return;
  // Cleared before the dispatch, so a focus loss set off by a listener does not report the notice
  // twice.
  focused_ = false;
  AllianceEvent event;
  event.noticeStr = input_->text();
  dispatch(AllianceEvent::ALLIANCE_NOTICE_CHANGE, event);
}

void PanelEditAlert::moveDialog(double y) {
  // Moves the nearest enclosing dialog; outside one, nothing happens.
  for (DisplayObject* each = parent(); each; each = each->parent()) {
    if (dynamic_cast<PAlertObject*>(each)) return void(tween(each, kMove, {.y = y}));
  }
}
