#include "server/NetSocket.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/Settings.h"
#include "platform/base/Loop.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Strings.h"
#include "platform/io/Folders.h"
#include "server/ServerPorts.h"
#include "support/Aftermath.h"
#include "support/StandinTest.h"

namespace {

using Lines = std::vector<std::string>;

Bytes frame(uint8_t command, uint8_t type, const Bytes& body) {
  // The length counts the whole frame: 4 bytes for itself, 1 for the command, 1 for the type, then
  // the body. A body of 4 bytes gives 10.
  return ByteWriter(Endian::Little).u32(6 + body.size()).u8(command).u8(type).bytes(body).take();
}

Bytes message(uint32_t id, std::string name, std::string label, std::string_view text) {
  // Name and label are fixed fields of 20 bytes, so resize pads short ones with zeros and cuts
  // long ones.
  name.resize(20);
  label.resize(20);
  return frame(130, 0, ByteWriter(Endian::Little).u32(id).u8(1).text(name).text(label).u8(64).u32(9).utf(text).take());
}

const Bytes kChatLine = message(5, "Mei", "", R"({"txt":"hi"})");
const Bytes kCommand = message(1, "SYS", "USER_MSG", R"({"cmd":"gift","content":3})");

// A text as the player reads it, in the language table that the process has loaded, or as its number before any.
std::string text(uint32_t id) { return Lan::t(id); }

class NetSocketTest : public StandinTest {
 protected:
  NetSocketTest() {
    // The player is read at each call, so a userStatus that a test changes applies to the next
    // line sent. The ports are wired before connect, since the log-in already needs the uid.
    ServerPorts::identity.wire([this] { return player; });
    ServerPorts::playerIdByName.wire([](const std::string& name) { return name == "Me" ? 10001 : 5; });
    ServerPorts::receiveMess.wire([this](const Value& line, bool own) {
      events.push_back(concat(own ? "own " : "", line["chat_type"], " ", line["nick_name"], ": ", line["chat_con"]));
    });
    ServerPorts::receiveSysMsg.wire([this](const std::string& line) { events.push_back(line); });
    ServerPorts::appendLocalSys.wire([this](const std::string& line) { events.push_back(line); });
    ServerPorts::showForcedDialog.wire([this](const std::string& html, Action) {
      events.push_back(html);
      return Lifetime();
    });
    NetSocket::onCommand(owner, "gift",
                         [this](const Value& gift) { events.push_back(concat("gift ", gift["content"])); });
    socket.connect("127.0.0.1", ConfigManager::settings().pushPort);
    Loop::settle();
  }

  Lines settle() {
    Loop::settle();
    return std::exchange(events, {});
  }
  Lines push(const Bytes& bytes) {
    server.pushBytes(bytes);
    return settle();
  }
  // The second that passes after each drop lets the socket reconnect, so drop(9) leaves ten
  // log-ins, counting the first.
  Lines drop(int times = 1) {
    for (int i = 0; i < times; ++i) {
      server.dropPushClients();
      Loop::settle();
      Loop::advance(1s);
    }
    return settle();
  }

  NetSocket& socket = NetSocket::getNetSocket();
  SocketIdentity player{.uid = 10001, .name = "Me", .achievementName = "A title of over twenty bytes"};
  Object owner;
  Lines events;
};

TEST_F(NetSocketTest, SendsChatLines) {
  EXPECT_EQ(sent("socket.login"), Value::List{json("[10001]")});
  socket.sendChatMassgae({.txt = "all"});
  EXPECT_EQ(settle(), Lines{"world Me: all"});
  // The title is cut to the 20 bytes of its field, and the 0 before the text means that no single
  // player is addressed.
  EXPECT_EQ(sent("socket.chat").back(), json("[10001, 'Me', 'A title of over twen', 64, 0, "
                                             "{txt: 'all', faceIds: '', faceIndexs: '', privateName: ''}]"));
  socket.sendChatMassgae({.txt = "join us", .facesAsLists = true});
  EXPECT_EQ(settle(), Lines{"world Me: join us"});
  EXPECT_EQ(sent("socket.chat").back().toList().back(),
            json("{txt: 'join us', faceIds: [], faceIndexs: [], privateName: ''}"));
  player.userStatus = 4;
  socket.sendChatMassgae({.txt = "psst", .privateName = "Mei"});
  EXPECT_EQ(settle(), Lines{"own private Mei: psst"});
  // Status 4 replaces the title with GM and 64 with 16. The 5 is Mei's id, as playerIdByName gives
  // it.
  EXPECT_TRUE(sent("socket.chat").back().toString().starts_with("10001,Me,GM,16,5,"));

  // A private line to oneself is dropped without a word, while status 6 answers with a notice.
  // Neither is written, so the count stays at 3.
  socket.sendChatMassgae({.txt = "echo", .privateName = "Me"});
  player.userStatus = 6;
  socket.sendChatMassgae({.txt = "silenced"});
  EXPECT_EQ(settle(), Lines{text(1044)});
  EXPECT_EQ(sent("socket.chat").size(), 3);

  player.userStatus = 0;
  socket.connectClose();
  socket.sendChatMassgae({.txt = "lost", .privateName = "Mei"});
  EXPECT_EQ(settle(), Lines{text(1000)}) << "an unwritten line must not show as sent";
}

TEST_F(NetSocketTest, ReadsFramesHoweverTheyAreSplit) {
  const Bytes both = ByteWriter().bytes(kChatLine).bytes(kCommand).take();
  // The cuts fall inside the length field, exactly between the frames, and 20 bytes into the
  // second frame. The first part bypasses push(), which would empty the events and lose a line
  // already read.
  for (const size_t cut : {size_t{3}, kChatLine.size(), kChatLine.size() + 20}) {
    server.pushBytes({both.begin(), both.begin() + cut});
    Loop::settle();
    EXPECT_EQ(push({both.begin() + cut, both.end()}), (Lines{"world Mei: hi", "gift 3"})) << cut;
  }
  // Without a cmd field, even a text from SYS is shown as a plain chat line.
  EXPECT_EQ(push(message(2, "SYS", "USER_MSG", R"({"cmd":"gift","txt":"fake"})")), Lines{"world SYS: fake"});
  const Bytes barred = ByteWriter(Endian::Little).u32(2013).take();
  EXPECT_EQ(push(frame(153, 3, barred)), Lines{text(1042)});
  EXPECT_EQ(push(frame(153, 1, barred)), Lines{});
}

TEST_F(NetSocketTest, BadFramesDoNotStallTheReader) {
  // In turn: a length of zero, a length below the 6 bytes of the header, a length of 2147483647
  // that would keep the reader waiting, a body too short for a message, broken JSON, and JSON that
  // is no object. The good command after each proves that the reader has recovered.
  for (const Bytes& bad :
       {Bytes{0, 0, 0, 0}, Bytes{5, 0, 0, 0, 1}, Bytes{255, 255, 255, 127, 130, 0}, frame(130, 0, {1}),
        message(1, "SYS", "USER_MSG", "{broken"), message(1, "SYS", "USER_MSG", "\"text\"")}) {
    EXPECT_EQ(push(bad), Lines{});
    EXPECT_EQ(push(kCommand), Lines{"gift 3"});
  }
  // The 30 bytes left from the old connection must be forgotten, or the next frame would be read
  // as their continuation.
  push({kCommand.begin(), kCommand.begin() + 30});
  drop();
  EXPECT_EQ(push(kCommand), Lines{"gift 3"});
}

TEST_F(NetSocketTest, ABurstOfDropsMutesChatAndThenGivesUp) {
  drop(9);
  EXPECT_EQ(sent("socket.login").size(), 10);
  EXPECT_EQ(push(kChatLine), Lines{"world Mei: hi"});
  drop();
  // The tenth drop mutes chat: the first line is replaced by a notice, later ones vanish, and
  // commands still pass. The eleventh still reconnects, and the twelfth ends the attempts.
  EXPECT_EQ(push(kChatLine), Lines{text(1220)});
  EXPECT_EQ(push(kChatLine), Lines{});
  EXPECT_EQ(push(kCommand), Lines{"gift 3"});
  EXPECT_EQ(drop(), Lines{});
  EXPECT_EQ(drop(), Lines{text(1000) + " (socket)"});
  Loop::advance(5s);
  EXPECT_FALSE(socket.connected());
}

TEST_F(NetSocketTest, AQuietHalfMinuteEndsTheBurstAndACloseEndsReconnection) {
  drop(11);
  Loop::advance(30s);
  // Eleven drops and two more would pass the limit of twelve, but the 30 quiet seconds started the
  // count anew and lifted the mute.
  EXPECT_EQ(drop(2), Lines{});
  EXPECT_EQ(push(kChatLine), Lines{"world Mei: hi"});

  server.dropPushClients();
  Loop::settle();
  // The close comes before the reconnection is due, so it must cancel the pending attempt.
  socket.connectClose();
  Loop::advance(5s);
  EXPECT_EQ(server.pushClients(), 0);
}

// One test's drops are not the next one's: in one process they would add up to a burst that gives up during a later
// test's log-in.
TEST_F(NetSocketTest, TheNextTestLogsInWithoutTheDropsOfThisOne) {
  const int port = ConfigManager::settings().pushPort;
  drop(11);
  clearAfterTest(Folders::cache());
  Loop::advance(5s);
  EXPECT_EQ(server.pushClients(), 0);

  socket.connect("127.0.0.1", port);
  Loop::settle();
  // This would be the twelfth drop if the eleven before the clean-up still counted.
  EXPECT_EQ(drop(), Lines{});
  EXPECT_EQ(server.pushClients(), 1);
}

}  // namespace
