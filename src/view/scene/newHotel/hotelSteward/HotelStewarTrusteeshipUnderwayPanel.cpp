/*
 * Shows a steward run in a dialog and lets the player speed it up or abort it. initPanle keeps the
 * status and opens the picture sheet; build then lays out the panel, fills in the figures and puts
 * the panel in a dialog. From then on updateTime and updateTxt only rewrite text that is already
 * there. A file-level weak reference remembers the panel last built, so that closeShown can reach
 * it without an instance, as the abort answer does.
 */
#include "view/scene/newHotel/hotelSteward/HotelStewarTrusteeshipUnderwayPanel.h"

#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kSheet[] = "assets/images/ui/newHotel/trusteeshipUnderway";
constexpr char kAbort[] = "InnService.abortSteward";
constexpr uint32_t kGuestsWord = 4032;
constexpr uint32_t kAbortQuestion = 4048;
constexpr uint32_t kNoAwardText = 4049;
constexpr int kWidth = 775;
constexpr int kHeight = 375;
constexpr LabelStyle kFigure{.color = 0x5A3A1E, .size = 24};

// Weak, so it does not keep a closed panel alive; closeShown does nothing once the panel is gone.
Weak<HotelStewarTrusteeshipUnderwayPanel> shownPanel;

}  // namespace

void HotelStewarTrusteeshipUnderwayPanel::initPanle(const StewardStatus& status) {
  status_ = status;
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void HotelStewarTrusteeshipUnderwayPanel::build() {
  addPicture({300, 10}, sheet_, "txt");
  addPicture({20, 40}, sheet_, "bgNpc");
  addPicture({250, 70}, sheet_, "bg");
  addPicture({280, 90}, sheet_, "time");
  clock_ = addAt<CBmpNumEasy>({400, 92}, 0, 1);
  // Blanks the 0 it was created with, so no false time shows until the first updateTime.
  clock_->updateTxt("");
  addAt<PSwfLoaderButton>({620, 84}, StatePaths{"assets/images/button/btn_cd1.png", "assets/images/button/btn_cd2.png"},
                          [] { HotelStewarButton::speedUp(true); });
  addPicture({280, 150}, sheet_, "get");
  addImage({380, 150}, UserDataManager::getSingleIcon(UserDataManager::TYPE_SILVER));
  silver_ = addLabel({420, 150}, {}, kFigure);
  addImage({540, 150}, "assets/images/img/fan.png");
  exp_ = addLabel({580, 150}, {}, kFigure);
  addPicture({280, 200}, sheet_, "count");
  handled_ = addLabel({420, 200}, {}, kFigure);
  addPicture({280, 250}, sheet_, "total");
  toHandle_ = addLabel({420, 250}, {}, kFigure);
  addAt<PBmpButton>({520, 290}, sheet_, "btn_", [this] { abort(); });
  // Uses the kept status, which updateTxt may have replaced since initPanle.
  updateTxt(status_);
  const auto dialog =
      PAlertPanel::showSimplePanel(kDialogKind, Ref<DisplayObject>(this), kWidth, kHeight, [this] { closeFun(); });
  _alert = dialog;
  shownPanel = Ref<HotelStewarTrusteeshipUnderwayPanel>(this);
  dialog->autoShow();
}

void HotelStewarTrusteeshipUnderwayPanel::updateTime(const std::string& clock) {
  if (clock_) clock_->updateTxt(clock);
}

// Before build has made the labels only the status is kept, and build writes it later. The four
// labels are made together, so testing the first one covers them all.
void HotelStewarTrusteeshipUnderwayPanel::updateTxt(const StewardStatus& status) {
  status_ = status;
  if (!silver_) return;
  const std::string guests = Lan::t(kGuestsWord);
  silver_->setHtml(RTools::numToWan(status.predict_silver));
  exp_->setHtml(RTools::numToWan(status.predict_exp));
  handled_->setHtml(concat(status.passed_num, guests));
  // With 50 of 120 guests handled this shows 70; it stops at 0 when the handled count reaches the
  // total.
  toHandle_->setHtml(concat(status.stillToHandle(), guests));
}

void HotelStewarTrusteeshipUnderwayPanel::closeFun() {
  const auto dialog = _alert.lock();
  // Cleared before closing, because the dialog was given closeFun as its callback: a second call
  // then finds no dialog and ends.
  _alert = nullptr;
  if (dialog) dialog->close();
}

void HotelStewarTrusteeshipUnderwayPanel::closeShown() {
  if (const auto panel = shownPanel.lock()) panel->closeFun();
}

void HotelStewarTrusteeshipUnderwayPanel::abort() {
  RAlert::confirm(Lan::t(kAbortQuestion), [] {
    // The answer captures no panel, so it still reports the award and refreshes the inn if the
    // panel was closed meanwhile.
    PHPServer::getInstance().sendData(kAbort, {playerId()}, {.success = [](const Value& content) {
                                        const Value& record = content["change_info"];
                                        NewHotelScene& scene = NewHotelScene::getInstance();
                                        if (record["award"].empty()) {
                                          RAlert::show(Lan::t(kNoAwardText));
                                        } else {
                                          scene.updateChangeInfo(record);
                                        }
                                        // The inn is set up again only if it is built.
                                        if (scene.isBuilt()) scene.initPanel();
                                        closeShown();
                                      }});
  });
}

}  // namespace newHotel
