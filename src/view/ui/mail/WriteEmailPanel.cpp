/*
 * Runs the composer from opening to closing. The sheet loads behind a loading circle, then build
 * lays the fields over a dimmed stage. The send button goes through checkAndSend, which stops at
 * the first problem and asks about the gold when a price was given, before send talks to the
 * server. The letter lives in the model object that the fields write to, and close saves it from
 * there.
 */
#include "view/ui/mail/WriteEmailPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/mail/InfoEmailManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/mail/WritePanel.h"

namespace {

constexpr Size kFrame{952, 600};
constexpr char kWholeAlliance[] = "*1";

constexpr uint32_t kTextIncomplete = 13022;
constexpr uint32_t kTextSent = 13023;
constexpr uint32_t kTextGroupMailPrice = 13026;

}  // namespace

void WriteEmailPanel::open(const std::string& name, std::optional<int> groupMailGold) {
  static Weak<WriteEmailPanel> current;
  // The weak reference does not keep a composer alive, and the test for a parent lets a new one
  // open when the old one has left the stage but is still held somewhere.
  if (current && current->parent()) return;
  current = GameManager::windowLayer->add<WriteEmailPanel>(name, groupMailGold);
}

WriteEmailPanel::WriteEmailPanel(const std::string& name, std::optional<int> groupMailGold)
    : RSprite(true), groupMailGold_(groupMailGold) {
  RCircleLoading::show();
  sheet_ = CBigImages::open(*this, "assets/images/game/writeEmail/writeEmail", [this, name] {
    RCircleLoading::close();
    build(name);
  });
  // Without the sheet nothing was built, so the panel leaves by discard; close would need file_,
  // which build creates.
  listen(sheet_, CBigImages::kFailed, [this] {
    RCircleLoading::close();
    discard();
  });
}

void WriteEmailPanel::build(const std::string& name) {
  file_ = make<InfoEmailManager>();
  if (!name.empty()) file_->msg = {.name = name};

  bringToFront();
  graphics().fillRect(StageArea::whole(), 0, 0.6);
  const auto frame = addAt<RSprite>(
      Point(GameManager::stageWidth - kFrame.width, GameManager::stageHeight - kFrame.height) * 0.5, true);
  fields_ = frame->addAt<WritePanel>({0, 30}, sheet_, file_, groupMailGold_.has_value());
  frame->addPicture({346, 4}, sheet_, "title");
  frame->addAt<PBmpButton>({286, 510}, sheet_, "btn_send_", [this] { checkAndSend(); });
  frame->addAt<PBmpButton>({516, 510}, sheet_, "btn_cancel_", [this] { close(); });
}

void WriteEmailPanel::checkAndSend() {
  fields_->leaveFields();
  // Length is tested before emptiness: a title that is too long over an empty body is reported as
  // too long.
  if (const std::string tooLong = fields_->tooLong(); !tooLong.empty()) {
    RAlert::show(tooLong);
  } else if (fields_->isEmpty()) {
    RAlert::show(Lan::t(kTextIncomplete));
  } else if (groupMailGold_) {
    // What counts is that a price was given, so a price of 0 asks as well.
    RAlert::showGold(Lan::t(kTextGroupMailPrice), *groupMailGold_, guard([this] { send(); }), "sendEmailMore");
  } else {
    send();
  }
}

void WriteEmailPanel::send() {
  // The guard covers just the part that touches the composer; the notice and the new balance do
  // not depend on it.
  const auto finish = guard([this] {
    // The letter is cleared first because close saves what is in the file; the other way round the
    // sent letter would come back as an unsent one.
    file_->clearMsg();
    close();
  });
  const auto sent = [finish](const Value& answer) {
    RAlert::floatMsg(Lan::t(kTextSent));
    Wallet::setBalance(UserDataManager::TYPE_GOLD, answer["gold_balance"]);
    finish();
  };
  const InfoEmailManager::Letter& letter = file_->msg;
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      "MsgService.newMsg", {playerId(), groupMailGold_ ? kWholeAlliance : letter.name, letter.title, letter.desc},
      {.success = sent,
       .error = [](const std::string& message) { RAlert::show(message); },
       .ended = RCircleLoading::close});
}

void WriteEmailPanel::close() {
  file_->saveMsg();
  discard();
}
