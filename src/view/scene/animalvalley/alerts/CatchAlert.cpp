/*
 * Builds the question put before a batch capture, and checks the means again when the player
 * agrees. The constructor works out the batch size from the scene's points and the points for each
 * search, lays out the text with the cage counts, and hands itself to a dialog. The button runs
 * confirm, which closes the dialog and calls back only when both checks pass.
 */
#include "view/scene/animalvalley/alerts/CatchAlert.h"

#include <algorithm>

#include "core/Lan.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"

namespace {

constexpr int kWidth = 508, kHeight = 308;
constexpr uint32_t kQuestion = 41295, kNoCages = 41296, kShortOfPoints = 35000;
constexpr double kMargin = 24, kMessageY = 80, kRowGap = 20, kRowHeight = 40;
constexpr char kCage[] = "assets/images/img/icon_Catch.png";

std::string red(const std::string& text) { return "<font color='#ff0000'>" + text + "</font>"; }

}  // namespace

int CatchAlert::beastsFor(int points, int pointsEach) {
  // A batch whose searches cost nothing is the server's to refuse.
  if (pointsEach <= 0) return 0;
  // Integer division drops a part search: at 15 points each, 50 points give 3, while 1000 give 66,
  // cut to 20.
  return std::min(kMostBeasts, points / pointsEach);
}

CatchAlert::CatchAlert(Action confirmed, int cages) : RSprite(true), confirmed_(std::move(confirmed)), cages_(cages) {
  const AnimalValleyScene& valley = AnimalValleyScene::getInstance();
  const int beasts = beastsFor(valley._num_curr, valley.need_Rank);
  const auto message = addLabel({kMargin, kMessageY}, Lan::t(kQuestion, red("1"), red(std::to_string(beasts))),
                                {.color = 0x530E06,
                                 .size = 26,
                                 .bold = true,
                                 .width = kWidth - 2 * kMargin,
                                 .align = TextAlign::Center,
                                 .wrap = true});
  // The rows hang from the message's real height, as its wrapped text may take more than one line.
  const double costY = kMessageY + message->height() + kRowGap;
  addImage({110, costY}, "assets/images/img/youhua/txt_Consumption.png");
  addImage({210, costY - 5}, kCage);
  addLabel({260, costY}, "1", {.color = 0xFF0000, .size = 26, .bold = true});
  addImage({110, costY + kRowHeight}, "assets/images/img/youhua/leave.png");
  addImage({210, costY + kRowHeight - 5}, kCage);
  addLabel({260, costY + kRowHeight}, std::to_string(cages), {.color = 0x006600, .size = 26, .bold = true});
  addAt<PSwfLoaderButton>({184, 235},
                          StatePaths{"assets/images/button/btn_bigSure1", "assets/images/button/btn_bigSure2"},
                          [this] { confirm(); });
  dialog_ =
      PAlertPanel::showMyPanel("CatchAlert", this, kWidth, kHeight, {.title = "assets/images/img/title_small.png"});
}

void CatchAlert::confirm() {
  // The cages are those counted when the alert was made, whereas the points are read afresh from
  // the scene.
  if (cages_ <= 0) return RAlert::floatMsg(Lan::t(kNoCages));
  const AnimalValleyScene& valley = AnimalValleyScene::getInstance();
  if (beastsFor(valley._num_curr, valley.need_Rank) <= 0) {
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kShortOfPoints));
  }
  close();
  // Runs from a local copy, so the callback stays whole even if it leads to this alert being
  // destroyed.
  if (const Action confirmed = confirmed_) confirmed();
}

void CatchAlert::close() {
  // Does nothing once the dialog is gone.
  if (const auto dialog = dialog_.lock()) dialog->close();
}
