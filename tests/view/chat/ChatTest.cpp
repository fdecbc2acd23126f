/*
 * Exercises the chat from the markup of a message to the window, the strips and the word filter.
 * Most tests feed lines straight into the shared store, as if they had come from the server, then
 * look at the screen or at the requests sent. The store, the window and the strips are singletons,
 * and the fixture starts a journey before a test touches them. Links are checked by parsing the
 * generated markup back into text runs, and voice runs against a scripted kit that logs its calls.
 */
#include <algorithm>

#include "core/ConfigManager.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "platform/text/Html.h"
#include "support/ToolkitTest.h"
#include "view/chat/ChatBox.h"
#include "view/chat/ChatData.h"
#include "view/chat/ChatPorts.h"
#include "view/chat/ChatText.h"
#include "view/chat/MainChatBox.h"
#include "view/chat/RollShow.h"
#include "view/chat/filter/WordFilter.h"
#include "view/chat/window/ChatLinks.h"

namespace {

class ChatTest : public testing::Test {
 protected:
  ChatTest() { run("start"); }

  void run(const std::string& steps) { journey.run(steps); }
  static ChatData& store() { return ChatData::getInstance(); }
  static ChatBox& window() { return ChatBox::getInstance(); }

  static void receive(const char* channel, const std::string& text, const std::string& name = "Lin", int uid = 7) {
    store().receiveMess(
        Value::object({{"chat_type", channel}, {"user_id", uid}, {"nick_name", name}, {"chat_con", text}}));
  }

  static std::vector<std::string> linksOf(const std::string& message, const std::string& name = "Lin") {
    std::vector<std::string> links;
    for (const TextRun& run : parseHtml(*ChatText::playerLine(ChatChannel::World, {7, name, "", message}))) {
      // std::size counts the closing null, so 7 - 1 = 6 characters are cut. A link is expected to
      // begin with this prefix.
      if (!run.link.empty()) links.push_back(run.link.substr(std::size("event:") - 1));
    }
    return links;
  }

  drive::Journey journey;
};

class ScriptedVoiceKit : public ITalkChat {
 public:
  void init() override {}
  void enterRoom(int) override {}
  void logout() override {}
  void login() override { loggedIn = true; }
  void setCurrentRoomID(int) override {}
  bool isLogin() const override { return loggedIn; }
  void Talk(const std::string& place) override { log += "talk:" + place + " "; }
  void stopTalk() override { log += "sent "; }
  void stop() override { log += "stop "; }
  void play(const std::string& id, const std::string&, IVoiceLine& line) override {
    log += "play:" + id + " ";
    // Reports playback at once, so the line counts as playing until a second tap stops it.
    line.play();
  }

  bool loggedIn = false;
  std::string log;
};

TEST_F(ChatTest, OnlyBraceGroupsAndItemEntriesMakeLinks) {
  // Only the inner of two nested groups becomes a link. A colon inside a field is written as
  // &#58;, because plain colons separate the fields of the link. Item entries link the words that
  // match their showName, with type 96 giving the letter A and a missing type I; type 5 and broken
  // JSON give no link.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"<a HREF='event:@open:gold'>x</a>", {}},
      {"{user|Su|9}", {"@user:Su|9"}},
      {"{user|{x|red|0|y}|1}", {"y"}},
      {"{zd|1|2:3|0|4}", {"@zd:1:2&#58;3:0:4"}},
      {R"(a TIPS<itemDic>[{"showName": "a", "type": 96}, {"showName": "TIPS"}])", {"@TIPS:Aa", "@TIPS:ITIPS"}},
      {R"(1|2"><itemDic>[{"showName": "1|2\">", "colors": 9}])", {"@TIPS:12\">"}},
      {R"(a<itemDic>[{"showName": "a", "type": 5}])", {}},
      {"a<itemDic>[{", {}},
  };
  for (auto [message, links] : cases) {
    links.insert(links.begin(), "@user:Lin|7");
    EXPECT_EQ(linksOf(message), links) << message;
  }
  // The sender's name is taken literally: quotes and braces in it neither end the link nor open a
  // group.
  EXPECT_EQ(linksOf("", "\">{zd|1}"), std::vector<std::string>{"@user:\">{zd|1}|7"});
}

// A player's line takes the colour names of the markup, in any case, as a notice does; what the group shows is still
// escaped.
TEST_F(ChatTest, APlayersLineKnowsTheNamedColours) {
  const std::pair<const char*, uint32_t> cases[] = {{"{word|&red}", 0xB90000},    {"{word|&green}", 0x5DB10A},
                                                    {"{word|&yellow}", 0xFFEA00}, {"{word|&RED|1}", 0xB90000},
                                                    {"{word|&pink}", 0x530E06},   {"{word|#00ff00}", 0x00FF00}};
  for (const auto& [message, color] : cases) {
    const auto runs = parseHtml(*ChatText::playerLine(ChatChannel::World, {7, "Lin", "", message}));
    const auto word = std::ranges::find(runs, "word", &TextRun::text);
    ASSERT_NE(word, runs.end()) << message;
    EXPECT_EQ(word->format.color, color) << message;
  }
  // The parser undoes one level of escaping, so the run equals the typed text only if it was
  // escaped; otherwise <b> would be read as a tag.
  const auto runs = parseHtml(*ChatText::playerLine(ChatChannel::World, {7, "Lin", "", "{<b>&amp;|&red}"}));
  EXPECT_NE(std::ranges::find(runs, "<b>&amp;", &TextRun::text), runs.end());
}

TEST_F(ChatTest, ListsAreBoundedAndEndWithTheirPlayer) {
  receive("world", std::string(151, 'x'));
  receive("scheme", "elsewhere");
  receive("private", std::string(150, 'x'));
  for (int i = 2; i <= 46; ++i) receive(i == 2 ? "private" : "world", concat("line ", i));
  const auto& all = store().lines(ChatChannel::World);
  ASSERT_EQ(all.size(), 16u);
  EXPECT_TRUE(contains(all[0]->txtMsg(), "xxx"));
  EXPECT_TRUE(contains(all[1]->txtMsg(), "line 32"));

  // Cut from one list, the line still shows in the other.
  run("tap image:chat/mainbut1\nwait 1s\ntap image:chat/sl1\nsee \"line 2\"");

  // A login under the same uid keeps the lists; one under another uid empties them. The uid is
  // therefore changed before the second call.
  store().onLogin({});
  EXPECT_EQ(all.size(), 16u);
  UserDataManager::getInstance().uid = 20001;
  store().onLogin({});
  run("see-no \"line\"\ntap image:chat/mainbut1\nsee-no \"line\"\nsee-no class:ButUser");
  EXPECT_TRUE(store().lines(ChatChannel::Private).empty());
}

TEST_F(ChatTest, AFifthPartnerReplacesTheLastAndAnUnknownOneIsLookedUp) {
  for (int i = 1; i <= 5; ++i) window().privatelyAddUser(concat("Pal", i), i);
  run("tap image:chat/mainbut1\nsee \"Pal5\"\nsee-no \"Pal4\"");
  // Nothing is sent to Pal1, and the typed "Hi" stays in the input, so the next enter sends it
  // without typing again.
  run("tap \"Pal1\"\ntap image:chat/input\ntype \"Hi\"\nkey enter\nsee text:12002\nsent-no socket.chat");
  window().privatelyUser("Red Lotus", 30001);
  run("key enter\nsent ChatService.getIdByName [\"Red Lotus\"]\nsent socket.chat [$uid, \"*\", \"*\", 16, 30001, "
      "\"*\"]");
}

TEST_F(ChatTest, AnItemLinkCarriesThePieceAndIsAnnouncedOnlyWhenSent) {
  const MatterTb::Gems gems{4010001, 0, -1, -1, -1, -1};
  // Numbers are written in base 36: 1234 = 34 * 36 + 10 gives "ya", 301 = 8 * 36 + 13 gives "8d",
  // and 36 gives "10". The value -1 stays as it is.
  EXPECT_EQ(ChatText::itemLink(1234, 12, {301, -1, -1, -1, -1, -1}, {35, 36}, 11), "{i|ya|c|8d,-1,-1,-1,-1,-1|z,10|b}");
  // Link 0 is the sender's name, so the item is at index 1.
  const std::string link = linksOf(ChatText::itemLink(10005, 30009, gems, {3208}, 1)).at(1);
  const auto item = ChatText::linkedItem(link.substr(link.find(':') + 1), 36);
  EXPECT_EQ(item->gems, gems);
  EXPECT_EQ(item->xilianIdList(), std::vector{3208});
  EXPECT_EQ(item->refine_id, 30009);
  EXPECT_EQ(item->suffix, 1);

  window().showItem(10005, "First", 30009, gems, {3208}, 1);
  run("wait 3s\nsent socket.chat");
  // Asked for 3 s after the first, this one is neither shown nor sent; the third, a second later,
  // is both.
  window().showItem(10005, "Second", 0, {}, {}, 0);
  run("see-no \"Second\"\nsent-no socket.chat\nwait 1s");
  window().showItem(10005, "Third", 0, {}, {}, 0);
  run("wait 300ms\nsee \"Third has been shown\"\nsent socket.chat\ntap image:chat/mainbut1");

  followChatLink("@TIPS:Aname");
  run("see-no class:TipsMatter");
  followChatLink(link);
  run("see class:TipsMatter");
  followChatLink("@skill:a:b|100101");
  run("see class:RTips");
  std::string joined;
  ChatPorts::joinTeam.wire([&](int team, bool password, int group) { joined = concat(team, password, group); });
  // The port gets 55 as the team, 1 as a true password flag and 3 as the group; the leading 7 is
  // not passed on. Joining also closes the window.
  followChatLink("@zd:7:55:1:3");
  EXPECT_EQ(joined, "55true3");
  EXPECT_FALSE(window().isOpen());
}

TEST_F(ChatTest, VoiceIsRecordedWhileHeldAndPlayedOnATap) {
  const auto kit = std::make_shared<ScriptedVoiceKit>();
  ConfigManager::talkChat = kit;
  run("tap image:chat/mainbut1\nwait 1s\ntap image:chat/yy\nsee text:1244");
  kit->login();
  // Set before the hold begins, so the picture is taken 700 ms into its one second.
  Loop::forever().after(700ms, [] { drive::Journey::screenshot("chat-talking.png"); });
  run("hold image:chat/yy 1s\ntap image:chat/yy\nsee text:1248");
  // The short tap after the hold adds nothing to the log: it shows a text and records no voice.
  EXPECT_EQ(std::exchange(kit->log, {}), "talk:world sent ");

  store().addTalk({.userName = "Su", .userID = 9, .VoiceID = "lost", .extraInfo = "private|5"});
  // The duration is in milliseconds and shown in whole seconds: 11111 reads 11''.
  store().addTalk({.userName = "Lin", .userID = 7, .VoiceID = "v1", .duration = 11111});
  run("wait 1s\nsee-no \"Su\"\nsee \"11''\"\nshot chat-voice.png\ntap class:ChatItemTalk\nwait 1s\ntap "
      "class:ChatItemTalk");
  EXPECT_EQ(kit->log, "play:v1 stop ");
}

TEST_F(ChatTest, NoticesAreJoinedAndTheStripFallsSilent) {
  for (int i = 0; i <= 9; ++i) RollShow::getInstance().add(concat("Notice number ", i));
  run("wait 5s\nsee \"Notice number 1 ;  Notice number 2\"\nsee \"number 8\"\nsee-no \"number 9\"");
  run("wait 6s\nsee class:RollShow\nwait 20s\nsee-no class:RollShow");

  receive("world", "early");
  run("wait 1s");
  receive("world", "late");
  // This ends 299.5 s after "late" but 300.5 s after "early", so a line that arrives meanwhile
  // does not restart the strip's 300 s.
  run("wait 298s\nsee \"late\"\nwait 1500ms\nsee-no \"late\"");
  receive("world", "again");
  run("see \"again\"");
}

TEST_F(ChatTest, TheViewFollowsNewLinesOnlyNearTheBottom) {
  const auto newestTop = [] { return store().lines(ChatChannel::World).back()->localToDesign().y; };
  constexpr double kListBottom = 768 - 142;
  run("tap image:chat/mainbut1");
  for (int i = 0; i < 30; ++i) receive("world", concat("line ", i));
  run("wait 2s");
  EXPECT_LT(newestTop(), kListBottom);

  // Dragging down brings older lines into view. A new line must then stay below the list's bottom
  // instead of pulling the player back.
  run("drag 800,150 800,600 1s\nwait 2s");
  receive("world", "unseen");
  run("wait 2s");
  EXPECT_GT(newestTop(), kListBottom);

  // The window keeps what the store has cut, until too many lines have been appended.
  for (int i = 0; i < 21; ++i) receive("world", "more");
  // 30 + 1 + 21 lines make 52. The next would be the 53rd, at which the window drops 30 at once
  // and keeps 23.
  const Ref<Sprite> shown = store().lines(ChatChannel::World).back()->parent();
  EXPECT_EQ(shown->numChildren(), 52);
  receive("world", "last");
  EXPECT_EQ(shown->numChildren(), 23);
}

TEST_F(ChatTest, TheStripGivesWayWhileTheCityIsDragged) {
  const MainChatBox& strip = MainChatBox::getInstance();
  double duringDrag = 0;
  // Falls inside the 2 s drag, when the strip should be below the 768 high design; afterwards it
  // returns to 678.
  Loop::forever().after(1500ms, [&] { duringDrag = strip.y(); });
  run("drag 800,500 300,500 2s\nwait 3s");
  EXPECT_GT(duringDrag, 768);
  EXPECT_EQ(strip.y(), 768 - 90);
}

TEST(ChatFilter, EachAreaHasItsLists) {
  const std::string folder = testing::TempDir() + "velmora-mask-words/";
  // Words are quoted with \Q and \E, so the dot in "a.b" is literal and "axb" passes. The line
  // break at the end must not become part of the last word.
  Files::writeText(folder + "b1.txt", "\\Qa.b\\E|\\Qđồ\\E\n");
  Files::writeText(folder + "b4.txt", "\\Q* *\\E");
  Files::writeText(folder + "blackQ7.txt", "\\Qaxb\\E");
  // The first list turns "a.b đồ" into "* *", which the b4 list then joins into a single "*".
  EXPECT_EQ(WordFilter(kAreaVietnam, folder).replace("đồ, axb, a.b đồ"), "*, axb, *");
  EXPECT_EQ(WordFilter(kAreaChina, folder).replace("đồ axb"), "đồ *");
  EXPECT_EQ(WordFilter(kAreaTaiwan, folder).replace("đồ axb"), "đồ axb");
  Files::removeFolder(folder);
}

}  // namespace
