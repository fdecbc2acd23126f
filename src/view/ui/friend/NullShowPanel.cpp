/*
 * Holds two views, of which select() shows one or neither; the owner decides which. A call button
 * passes its text to callForFriends, which checks the limit, posts to the public chat and closes
 * the panel.
 */
#include "view/ui/friend/NullShowPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/display/Bitmap.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "view/chat/ChatBox.h"
#include "view/ui/friend/FriendCalls.h"

namespace {

constexpr int kCalls = 3;
constexpr double kCallPitch = 86;
// Each set is three texts in a row: 41078 to 41080, and 41081 to 41083 for sex 0. A fourth call
// would run into 41081 or 41084, which are taken.
constexpr uint32_t kTextFirstCall = 41078;
constexpr uint32_t kTextFirstCallOfSexZero = 41081;
constexpr uint32_t kTextCallsUsedUp = 41084;

void callForFriends(const std::string& text) {
  // A call is counted before it is posted, and nothing is posted during the pause.
  if (!FriendCalls::take(playerId(), Loop::wallClock())) return RAlert::floatMsg(Lan::t(kTextCallsUsedUp));
  ChatBox::publicChat(text);
  // Comes last, as the text belongs to a button of the panel that closes here.
  Screens::closePanel();
}

class AddChatBtn : public RSprite {
 public:
  AddChatBtn(const Ref<CBigImages>& sheet, const std::string& txt) : RSprite(true) {
    add<PBmpButton>(sheet, "charBtn_", [txt] { callForFriends(txt); });
    addLabel({20, 16}, txt, {.color = ColorManager::TXT_COLOR_WHITE, .width = 600, .align = TextAlign::Center});
  }
};

}  // namespace

NullShowPanel::NullShowPanel(const Ref<CBigImages>& sheet, Action goFind) : RSprite(true) {
  noFriends_ = add<RSprite>(true);
  noFriends_->addPicture({160, 270}, sheet, "goTxt");
  noFriends_->addAt<PBmpButton>({380, 360}, sheet, "goBtn_", std::move(goFind));

  noApplications_ = add<RSprite>(true);
  noApplications_->addPicture({160, 190}, sheet, "txt_1");
  const uint32_t firstText = UserDataManager::getInstance().sex == 0 ? kTextFirstCallOfSexZero : kTextFirstCall;
  for (int i = 0; i < kCalls; ++i) {
    noApplications_->addAt<AddChatBtn>({160, 280 + i * kCallPitch}, sheet, Lan::t(firstText + i));
  }
  select(View::None);
}

void NullShowPanel::select(View view) {
  noFriends_->setVisible(view == View::NoFriends);
  noApplications_->setVisible(view == View::NoApplications);
}
