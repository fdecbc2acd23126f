/*
 * Checks how mail drafts and settings are stored, how the composer measures and sends a mail, how
 * a late mail answer is dropped, and how friend calls and name menus react. Most tests drive the
 * toolkit with small scripts of taps, waits and expected requests, while the mail box test runs a
 * whole journey and presses the stage directly. UserDataManager is a single instance, so the uid
 * or login a test sets first decides whose saved mail and gold the later lines read.
 */
#include "core/ConfigManager.h"
#include "model/UserDataManager.h"
#include "model/mail/InfoEmailManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "support/ToolkitTest.h"
#include "ui/text/RTextField.h"
#include "view/ui/friend/FriendCalls.h"
#include "view/ui/mail/WriteEmailPanel.h"
#include "view/ui/mail/WritePanel.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

using MailTest = ToolkitTest;
using FriendTest = ToolkitTest;

// Both holders exist before anything is saved. The composer was made before box stored 100, so a
// save that wrote back its own early copy would lose that value, and the last save by box would
// lose the title in the same way.
TEST_F(MailTest, HoldersOfTheFileKeepEachOthersSaves) {
  UserDataManager::getInstance().uid = 1;
  const auto box = make<InfoEmailManager>();
  const auto composer = make<InfoEmailManager>();
  box->saveSys(0, 100);
  composer->msg.title = "Draft";
  composer->saveMsg();
  box->saveSys(7, 200);

  // Saves belong to one uid: player 2 reads 0 for a key that player 1 has set, and going back to
  // uid 1 finds the three values again.
  UserDataManager::getInstance().uid = 2;
  EXPECT_EQ(make<InfoEmailManager>()->getSys(7), 0);
  UserDataManager::getInstance().uid = 1;
  const auto later = make<InfoEmailManager>();
  EXPECT_EQ(later->getSys(0), 100);
  EXPECT_EQ(later->getSys(7), 200);
  EXPECT_EQ(later->msg.title, "Draft");
}

TEST_F(MailTest, AGroupMailAsksForGoldAndLeavesNoRecipient) {
  logIn();
  WriteEmailPanel::open("All members", 20);
  // A second open while the composer is up changes nothing, so the script looks for the first
  // recipient and the absence of the second.
  WriteEmailPanel::open("Second");
  // At 111 letters the text is one over the limit, and a single backspace makes it fit. Tapping
  // send only asks about the gold; the request leaves after btn_ok.
  run(concat("wait 1s\nsee \"All members\"\nsee-no \"Second\"\ntap class:PInputText[0]\ntype \"News\"\n",
             "tap class:PInputText[1]\ntype \"", std::string(111, 'x'), "\"\nsee \"1 characters too many\"\n",
             "key backspace\ntap image:btn_send_\nwait 1s\nsent-no MsgService.newMsg\ntap image:btn_ok\nwait 1s\n",
             "sent MsgService.newMsg [\"*\", \"*1\", \"News\", \"*\"]"));
  // The 20 given to open is the price, taken from 50000.
  EXPECT_EQ(UserDataManager::getInstance().gold, 49980);
  // The group recipient must not stay in the saved draft, or the next mail would start out
  // addressed to it.
  EXPECT_EQ(make<InfoEmailManager>()->msg.name, "");
}

TEST(MailLength, TwoLatinLettersAreOneCharacterOutsideVietnam) {
  // Thirteen letters at a half each make 6.5, rounded up to 7.
  EXPECT_EQ(WritePanel::lengthOf("abcdefghijklm", kAreaChina), 7);
  // Five symbols give 6, which fits the emoji counting as two and the a as a half: 2 + 1 + 2 +
  // 0.5, rounded up.
  EXPECT_EQ(WritePanel::lengthOf("侠客é😀a", kAreaKorea), 6);
  EXPECT_EQ(WritePanel::lengthOf("Nguyễn", kAreaVietnam), 6);
}

TEST(MailBox, AReplyForAMailNoLongerSelectedIsDropped) {
  drive::Journey journey;
  journey.run("start\nopen email\nwait 2s\ntap image:tab_user_\nsee \"held your place\"");
  // Two taps before either answer arrives; the second mail's content never does.
  journey.run("answer MsgService.getMsgInfo {\"result\": 0, \"content\": {\"result\": {\"desc\": \"Stale\"}}}");
  journey.run("fail MsgService.getMsgInfo hang");
  // The presses go straight to the stage with no wait between them, so the second mail is selected
  // before the first one's answer is handled.
  for (const Point at : {Point(250, 300), Point(250, 400)}) {
    Stage::get().pointerPressed(at);
    Stage::get().pointerReleased(at);
  }
  journey.run("wait 1s\nsent MsgService.getMsgInfo [$uid, 1, false]\nsent MsgService.getMsgInfo [$uid, 3, false]");
  // Mail 3 is selected but unanswered, so the text from before the taps must still stand instead
  // of the content sent for mail 1.
  journey.run("see \"held your place\"");
}

// The third call, at hour 100, starts the pause: 123 is 23 hours later and refused, 124 is a full
// day later and allowed. That call also starts a new count of three, so 125 is refused again.
TEST_F(FriendTest, ThreeCallsStartAPauseOfADayFromTheLast) {
  constexpr int64_t kHour = 3'600'000;
  const std::pair<int, bool> calls[] = {{0, true},   {50, true},  {100, true}, {123, false},
                                        {124, true}, {124, true}, {124, true}, {125, false}};
  for (const auto& [hour, allowed] : calls) EXPECT_EQ(FriendCalls::take(5, hour * kHour), allowed) << hour;
  // The count is kept for one friend at a time, so friend 6 is free while 5 is paused.
  EXPECT_TRUE(FriendCalls::take(6, 125 * kHour));
}

TEST_F(FriendTest, ANameOpensItsMenuOnATapButNotOnADrag) {
  logIn();
  const auto menu = make<UserNameTxtMenu>(screen().addChild(RTextField::label({100, 100}, "A rather long name")), 0);
  // This uid is the one that the request for the player's info must carry.
  menu->updateUID(502);
  // A name keeps the 20-pixel tap that its rule allows.
  run("drag 110,110 131,110\nsee-no class:PlayerMenu\ndrag 110,110 130,110\nwait 1s\ntap image:player_info_\nwait 1s");
  run("sent LianGongService.showOtherPlayerInfo [\"*\", 502]\nsee class:PlayerHead[2]\nshot name-menu.png");
}

}  // namespace
