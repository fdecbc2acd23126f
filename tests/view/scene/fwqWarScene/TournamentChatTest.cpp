/*
 * Checks the tournament chat from typing to display: which lines may be sent, what a message
 * carries, which arriving lines reach the receiver, and how they are escaped and stacked. The
 * player and ChatAction are single shared instances, so the fixture sets the player's level and
 * status before a test and disposes the chat after it.
 */
#include <gtest/gtest.h>

#include "model/UserDataManager.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "ui/base/RSprite.h"
#include "view/scene/fwqWarScene/chat/ChatAction.h"
#include "view/scene/fwqWarScene/chat/ChatList.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"

namespace {

class TournamentChat : public SampleWorldTest {
 protected:
  // Level 50 and status 0 pass the checks, so a refusal comes from what a test itself changes.
  void SetUp() override {
    UserDataManager& player = UserDataManager::getInstance();
    player.level = 50;
    player.userStatus = 0;
  }
  void TearDown() override { ChatAction::getInstance().dispose(); }
};

// A nullopt lets the line through, 0 refuses it without a message, and other values are the number
// of the message shown. Each step below lifts the previous obstacle, so the next check in the
// order comes to light: length, level, status, then the gap.
TEST_F(TournamentChat, TheChecksRefuseInOrderAndOnlyBlankAndHiddenLinesInSilence) {
  using UI = ServerWarChatUI;
  EXPECT_EQ(UI::refusal("   ", false), 0u);
  EXPECT_EQ(UI::refusal("say 4207915novaQuietPathFlags", false), 0u);
  EXPECT_EQ(UI::refusal(std::string(80, 'a'), false), std::nullopt);
  EXPECT_EQ(UI::refusal(std::string(81, 'a'), true), 12007u);  // Length before the gap.
  UserDataManager::getInstance().level = 9;
  EXPECT_EQ(UI::refusal("hi", true), 1219u);
  // Ten is the lowest level let through; 9 was refused just above.
  UserDataManager::getInstance().level = 10;
  UserDataManager::getInstance().userStatus = 3;
  EXPECT_EQ(UI::refusal("hi", true), 12008u);
  UserDataManager::getInstance().userStatus = 0;
  EXPECT_EQ(UI::refusal("hi", true), 12009u);
}

// Names and chat text are escaped whole, while titles keep their font colours and have other tags,
// such as the image, escaped.
TEST_F(TournamentChat, ALineShowsOnlyTextsAndTheColoursOfItsTitles) {
  const Value record = *Json::parse(R"({"serverName": "S<1>", "nick_name": "N<b>", "chat_con": "<a href='x'>c</a>",
    "user_level": "95", "power": 1234.9, "user_title": "<font color='#ffdf4d'>[Gold]</font><img src='y'>",
    "war_title": "</font></font>", "flower_title": "<font color=\"#ffea00\">[F]"})");
  const std::string html = ChatList::lineHtml(record);
  EXPECT_NE(html.find("[S&lt;1&gt;]"), std::string::npos);
  EXPECT_NE(html.find("<font color='#ffdf4d'>[Gold]</font>&lt;img"), std::string::npos);
  // The link carries level and power as whole numbers, so 1234.9 is cut to 1234.
  EXPECT_NE(html.find("event:95|1234'>N&lt;b&gt;</a>"), std::string::npos);
  EXPECT_NE(html.find("&lt;a href=&apos;x&apos;&gt;c"), std::string::npos);
  // An unpaired close is dropped and an unclosed colour is closed.
  EXPECT_EQ(ChatList::keepColours("</font></font>"), "");
  EXPECT_EQ(ChatList::keepColours("<font color=\"#ffea00\">[F]"), "<font color='#ffea00'>[F]</font>");
}

TEST_F(TournamentChat, TheListKeepsTwentyLinesAndTheirHeight) {
  const auto list = make<ChatList>(nullptr);
  list->addHtml("first");
  // chatHeight counts 20 px beyond the lines themselves, taken off here so that one line's height
  // can be multiplied.
  const double one = list->chatHeight() - 20;
  // With "first" this makes 21 lines, one over the limit, so the oldest goes and the rest move up
  // until the top one stands at kGap.
  for (int i = 0; i < 20; ++i) list->addHtml("line");
  EXPECT_EQ(list->lineCount(), 20);
  EXPECT_NEAR(list->chatHeight() - 20, one * 20, 0.01);
  EXPECT_NE(list->childAt(0), nullptr);
  EXPECT_NEAR(list->childAt(0)->y(), ChatList::kGap, 0.01);
}

TEST_F(TournamentChat, OnlyTheFirstConnectionCountsAndOnlyTheOwnGroupsLinesArrive) {
  ChatAction& chat = ChatAction::getInstance();
  chat.connect("127.0.0.1", 1, 30001, 77, 3);
  // This second call must change nothing: the group stays 3 and messages keep the server UID
  // 30001.
  chat.connect("127.0.0.1", 2, 9, 9, 4);
  EXPECT_EQ(chat.groupID(), 3);
  const Value sent = chat.message("hi");
  EXPECT_EQ(sent["serverUID"].toInt(), 30001);
  EXPECT_EQ(sent["groupID"].toInt(), 3);
  for (const char* key : {"txt", "war_title", "flower_title", "user_title", "serverName", "user_level", "power"}) {
    EXPECT_TRUE(sent.has(key)) << key;
  }
  std::vector<std::string> heard;
  chat.setReceiver([&](const Value& record) { heard.push_back(record["chat_con"].toString()); });
  // The group matches as the string "3" or the number 3; a line from group 4 or with no group is
  // dropped.
  for (const char* record : {R"({"chat_con": "a", "groupID": "3"})", R"({"chat_con": "b", "groupID": 4})",
                             R"({"chat_con": "c"})", R"({"chat_con": "d", "groupID": 3})"}) {
    chat.receviceMsg(*Json::parse(record));
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "d"}));
}

}  // namespace
