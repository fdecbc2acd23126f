/*
 * Opens the window once its sheet has loaded, asks the server for the questionnaire and shows one
 * panel at a time. The order is fixed: build shares the sheet, received loads the stored answers,
 * and only then is a panel made, since the panels read both. dispose saves the answers.
 */
#include "view/ui/questions/QuestionAlert.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/ui/questions/Answers.h"
#include "view/ui/questions/InfoPanel.h"
#include "view/ui/questions/QuestionPanel.h"

namespace {

constexpr char kSheet[] = "assets/images/game/questions/1";
constexpr int kWidth = 875, kHeight = 610;
constexpr Point kBackgroundAt{22, 60};

}  // namespace

QuestionAlert::QuestionAlert() : RSprite(true) {
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void QuestionAlert::build() {
  bigImages = sheet_;
  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight,
                                               {.close = true, .background = "img_guid9_6", .open = false});
  dialog->setTitle(sheet_->getBitmap("home/title"));
  dialog->autoShow();
  addPicture(kBackgroundAt, sheet_, "home/bg");
  RCircleLoading::show();
  // The reply may come after the window has gone; guard ties the handler to this object.
  PHPServer::getInstance().sendData(
      SERVICE_WENDA, {playerId()},
      {.success = guard([this](const Value& content) { received(content); }), .noticeError = RCircleLoading::close});
}

void QuestionAlert::received(const Value& content) {
  RCircleLoading::close();
  content_ = content;
  version_ = content["wenda_key"].toString();
  received_ = true;
  Answers::parseData(version_);
  // A player with recorded answers skips the introduction and goes on with the questions.
  changePanel(Answers::count() > 0 ? kQuestions : kInfo, content_);
}

void QuestionAlert::changePanel(int kind, const Value& content) {
  if (panel_) panel_->dispose();
  panel_ = nullptr;
  if (kind == kInfo) panel_ = add<InfoPanel>(content, [this] { changePanel(kQuestions, content_); });
  if (kind == kQuestions) panel_ = add<QuestionPanel>(content);
}

void QuestionAlert::dispose() {
  // Saves at most once for each reply, and not at all before one: without a version and loaded
  // answers there is nothing to write.
  if (std::exchange(received_, false)) Answers::saveHash(version_);
  RSprite::dispose();
  // Left alone if another window has shared its own sheet meanwhile.
  if (bigImages == sheet_) bigImages = nullptr;
}
