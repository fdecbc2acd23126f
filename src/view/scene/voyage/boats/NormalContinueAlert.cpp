/*
 * Asks before trade tickets are turned into ship experience, and carries out the addition. The
 * constructor previews the result from the record and opens the dialog; confirm() sends the
 * request, books the answer in the shared record and announces it on BoatEventManger, where the
 * experience panel listens.
 */
#include "view/scene/voyage/boats/NormalContinueAlert.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/progress/BasicProgressBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/boats/BoatData.h"
#include "view/scene/voyage/boats/BoatEvent.h"
#include "view/scene/voyage/boats/BoatEventManger.h"
#include "view/scene/voyage/boats/BotControlPanel.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

constexpr uint32_t kWarning = 37055, kDescription = 37056;
constexpr Point kLevelAt{60, 40};
constexpr Point kBarAt{140, 36};
// Counted from the fill's start at 6, so the right end passed to the bar is 426.
constexpr double kBarLength = 420;
constexpr Point kExclamationAt{60, 110};
constexpr Point kWarningAt{100, 108};
constexpr double kWarningWidth = 555;
constexpr double kDescriptionY = 220;

std::string red(double value) { return concat("<font color='#E60000'>", value, "</font>"); }

}  // namespace

// With no tickets both figures read 0, whatever experience the record promises: 0 tickets and 30
// give 0 and 0, while 5 and 30 give 5 and 30.
std::string NormalContinueAlert::description(double tickets, int ticketExp) {
  const bool any = tickets > 0;
  return Lan::t(kDescription, red(any ? tickets : 0), red(any ? ticketExp : 0));
}

// The record must not be null, as it is read at once; ticketAdd() checks this before making the
// dialog.
NormalContinueAlert::NormalContinueAlert(int addType, Ref<BoatData> record)
    : RSprite(true), addType_(addType), record_(std::move(record)) {
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  addPicture(kLevelAt, sheet, "tips_lv");
  const auto bar = addAt<BasicProgressBar>(kBarAt, sheet->getBitmapData("alert/bg_bar"), Point{},
                                           sheet->getBitmapData("alert/bar"), Point{6, 0}, 6 + kBarLength);
  // A preview that leaves the record untouched: 50 now and 30 from the tickets show as 80 of the
  // need.
  bar->update(record_->now_ship_exp + record_->ticket_add_exp, record_->need_ship_exp);
  addImage(kExclamationAt, "assets/images/img/youhua/exclamation.png");
  addLabel(kWarningAt, Lan::t(kWarning),
           {.color = 0xE60000, .size = 28, .bold = true, .width = kWarningWidth, .wrap = true});
  const auto text =
      addLabel({0, kDescriptionY}, description(VoyageDataManager::getInstance().tickets, record_->ticket_add_exp),
               {.color = 0x530E06, .size = 24});
  // Centred only now, since the width depends on the numbers in the text.
  text->setX((kWidth - text->width()) / 2);
  const auto dialog = PAlertPanel::showMyPanel(
      kQueue, this, kWidth, kHeight, {.ok = true, .onOk = [this] { confirm(); }, .cancel = true, .open = false});
  dialog->setTitle(sheet->getBitmap("alert/title_normal"));
  dialog->autoShow();
  dialog_ = dialog;
}

void NormalContinueAlert::confirm() {
  const Ref<BoatData> record = record_;
  // Held weakly, so that a pending request does not keep the dialog alive.
  const Weak<PAlertPanel> dialog = dialog_;
  // The experience is booked whether or not the dialog is still there to see it.
  RCircleLoading::send(BotControlPanel::ADD_SHIP_EXP, {playerId(), addType_},
                       {.success = [record, dialog](const Value& content) {
                         // The gain is taken from the answer, not from the previewed
                         // ticket_add_exp.
                         record->now_ship_exp += content["result"]["add_exp"].toInt();
                         // The addition spends all the tickets, so the count is set to 0 and not
                         // reduced.
                         VoyageDataManager::getInstance().updateSingle(VoyageDataManager::TYPE_TICKETS, 0);
                         // Raised after the record is updated, because the listening panel redraws
                         // its bar and buttons from it right away.
                         BoatEventManger::getInstance().emit(BoatEvent::EVENT_EXP_ADD, record);
                         if (const auto open = dialog.lock()) open->forceClose();
                       }});
}
