/*
 * Puts three buttons in a row and keeps the mail button in step with the player's level and unread
 * mail. Player updates, the server's message command and a tap on the envelope all end in
 * showMailState, which works out the look from the player's data afresh.
 */
#include "view/game/bars/top/SmallBtnListPanel.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "server/NetSocket.h"
#include "ui/button/PBmpButton.h"
#include "ui/effects/PMovieChangeObjectList.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/top/UserTopInfoPanel.h"
#include "view/game/overlays/UpdateText.h"

namespace {

constexpr double kPitch = 50;
constexpr int kMailLevel = 15;

void openMail() { Screens::open(GameManager::EMAIL); }

}  // namespace

SmallBtnListPanel::SmallBtnListPanel() : RSprite(true) {
  const Ref<CBigImages>& sheet = UserTopInfoPanel::bigImages;
  add<PBmpButton>(sheet, "myFriendsBtn", Screens::opener(GameManager::MY_FRIENDS));
  mail_ = addAt<PBmpButton>({kPitch, 0}, sheet, "btn_email_", openMail);
  addAt<PBmpButton>({2 * kPitch, 0}, sheet, "btn_notice", UpdateText::show);
  envelope_ = addAt<PMovieChangeObjectList>(
      mail_->position(),
      std::vector<Ref<DisplayObject>>{sheet->getBitmap("btn_email_1"), sheet->getBitmap("btn_email_2")});
  envelope_->setVisible(false);
  // The envelope lies right over the mail button and takes its taps, so it has to open the mail
  // itself, after marking it as read.
  envelope_->setClickHandler([this] {
    setUnreadMail(false);
    openMail();
  });

  showMailState();
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, [this] { showMailState(); });
  NetSocket::onCommand(*this, "single_new_msg", [this](const Value&) { setUnreadMail(true); });
}

void SmallBtnListPanel::setUnreadMail(bool unread) {
  UserDataManager::getInstance().new_msg = unread;
  showMailState();
}

void SmallBtnListPanel::showMailState() {
  const UserDataManager& player = UserDataManager::getInstance();
  mail_->setVisible(player.level >= kMailLevel);
  const bool blinks = mail_->visible() && player.new_msg == 1;
  // Player updates come for many reasons; without this return each one would start a running blink
  // again. At level 14 unread mail shows neither button nor envelope.
  if (blinks == envelope_->visible()) return;
  envelope_->setVisible(blinks);
  blinks ? envelope_->start() : envelope_->stop(0);
}
