#include <filesystem>

#include <QCoreApplication>
#include <QTcpSocket>
#include <QUrl>

#include "platform/base/Loop.h"
#include "platform/io/Http.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/ScratchFolders.h"
#include "support/StandinTest.h"

namespace {

TEST(StandinData, AnswersReadAndMoveThePlayersState) {
  const ScratchFolders scratch;
  scratch.pack("a/players.json", "{all: {user_info: {id: 1, gold: '30'}}, veteran: {bag: {7: 2}, mail: [{id: 4}]}}");
  // Packs are laid over one another and over the entry for all players: the veteran ends with id 2
  // from here, gold '30' from "all", and the bag and mail of the first pack.
  scratch.pack("b/players.json", "{veteran: {user_info: {id: 2}}}");
  scratch.pack("b/answers.json", R"({
    read: {id: "$uid", n: "$bag.${args.0}", none: "$missing", empty: {}, "k${args.0}": "${player}!"},
    rows: [{$repeat: 2, $item: "$i*10+1"}, {$repeat: "$mail", $item: "$i.id"}],
    pick: {$switch: "$args.0", 7: {$answer: "read", id: 0}, default: {$error: 3, $message: "no ${args.0}"}},
    buy: {$add: {"bag.7": 1}, $content: {$pay: {gold: 20}, gold: "$user_info.gold", n: "$bag.7"}},
    loop: {$answer: "loop"}})");
  standin::World world(Folders::package(), "veteran", {});
  // The default argument 7 is also the key of the one item in the bag. A request without an answer
  // becomes an undefined Value, which the last two checks rely on.
  const auto ask = [&](const char* name, int argument = 7) {
    return world.answer(name, Value::list({argument}), world.current()).value_or(Value());
  };

  EXPECT_EQ(ask("read")["content"], json("{id: 2, n: 2, none: [], empty: [], k7: 'veteran!'}"));
  // $i counts from 1 when $repeat is a number, giving 1*10+1 = 11 and 2*10+1 = 21. Over a list it
  // is the element itself, so the single mail gives 4.
  EXPECT_EQ(ask("rows")["content"], json("[[11, 21], [4]]"));
  EXPECT_EQ(ask("pick")["content"], ask("read")["content"].set("id", 0));
  EXPECT_EQ(ask("pick", 8), json("{result: 3, content: [], error_msg: 'no 8'}"));
  // The item is added before the content is worked out, so n is 2 + 1 = 3. The gold falls from 30
  // to 10 and stays a string, as it was seeded.
  EXPECT_EQ(ask("buy")["content"], json("{gold: '10', n: 3}"));
  // Only 10 gold is left for a price of 20. The $add comes ahead of the payment, so the count must
  // go back from 4 to 3 when the payment is refused.
  EXPECT_EQ(ask("buy")["result"], Value(4));
  EXPECT_EQ(ask("read")["content"]["n"], Value(3)) << "a refusal undoes its changes";
  // This answer refers to itself, and must end as no answer instead of recursing without end.
  EXPECT_TRUE(ask("loop").isUndefined());
  EXPECT_TRUE(ask("unknown").isUndefined());

  // An answer that is a bare number stops a world from being built. This pack comes last because
  // any world built from the folder afterwards would throw.
  scratch.pack("c/answers.json", "{read: 1}");
  EXPECT_THROW(standin::World(Folders::package(), "new", {}), std::runtime_error);
}

// The sect leader is the player's own figure: he stands at the player's level from the seed on, and rises with him
// whether a journey's state or an answer raises the player; other disciples keep their own levels.
TEST(StandinData, TheSectLeaderRisesWithThePlayer) {
  // Type 1 marks the sect leader and type 2 another disciple, so each pair below reads leader
  // first.
  const auto disciples = json("[{id: 101, type: 1, level: 1}, {id: 102, type: 2, level: 5}]");
  const auto levels = [](const standin::Player& player) {
    return std::pair(player.get("disciples.0.level").toInt(), player.get("disciples.1.level").toInt());
  };
  standin::Player player("new", json("{user_info: {level: '12'}}").set("disciples", disciples));
  EXPECT_EQ(levels(player), std::pair(12, 5));
  player = standin::Player("new", standin::merged(player.state(), json("{user_info: {level: 79}}")));
  EXPECT_EQ(levels(player), std::pair(79, 5));
  player.set("user_info.level", Value("80"));
  EXPECT_EQ(levels(player), std::pair(80, 5));
  player.set("disciples.1.level", Value(6));
  EXPECT_EQ(levels(player), std::pair(80, 6));
  EXPECT_EQ(standin::Player("new", Value::object({{"disciples", disciples}})).get("disciples.0.level"), Value(1))
      << "without a level of the player the leader keeps his own";
}

// His experience is the player's too: the training tab's level bar had read 0/2890 for the leader while the city read
// the 15 that a fight had left the player.
TEST(StandinData, TheSectLeaderHoldsThePlayersExperience) {
  const auto disciples = json("[{id: 101, type: 1, level: 17, exp: 0}, {id: 102, type: 2, level: 5, exp: 40}]");
  standin::Player player("new", json("{user_info: {level: 17, exp: 0}}").set("disciples", disciples));
  player.add("user_info.exp", 15);
  EXPECT_EQ(player.get("disciples.0.exp").toNumber(), 15);
  player.set("user_info.level", Value(18));
  player.set("user_info.exp", Value(0));
  EXPECT_EQ(player.get("disciples.0.exp").toNumber(), 0) << "a level's rise leaves what is over it";
  EXPECT_EQ(player.get("disciples.1.exp").toNumber(), 40) << "other disciples keep their own";
}

// A friend request lands with the player it names, once however often it is sent; one to nobody reaches nobody.
TEST(StandinData, AFriendRequestReachesTheOtherPlayer) {
  standin::World world(sourceFolder() + "/sample", "new", {});
  standin::Player& newcomer = *world.findPlayer("new");
  standin::Player& veteran = *world.findPlayer("veteran");
  const auto applicants = [&] {
    std::vector<std::string> names;
    const Value answer = world.answer("FriendService.getApplyList", Value::list({veteran.id()}), veteran).value();
    for (const Value& person : answer["content"]["list"]) names.push_back(person["name"].toString());
    return names;
  };
  const std::vector<std::string> before = applicants();
  const Value unchangedNewcomer = newcomer.state();

  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(
        world.answer("FriendService.apply", Value::list({newcomer.id(), veteran.id()}), newcomer).value()["result"],
        Value(0));
  }
  // The first of these names an id that no player has, the second the sender himself. Their
  // results are not checked, only that neither player's data shows a trace of them.
  world.answer("FriendService.apply", Value::list({newcomer.id(), 99999}), newcomer);
  world.answer("FriendService.apply", Value::list({newcomer.id(), newcomer.id()}), newcomer);

  std::vector<std::string> expected = before;
  expected.push_back(newcomer.get("user_info.zm_name").toString());
  EXPECT_EQ(applicants(), expected);
  EXPECT_EQ(newcomer.state(), unchangedNewcomer);
}

// The server is declared after the scratch folders and so is destroyed before them, while the
// folder of its state file is still held.
class StandinServices : public testing::Test {
 protected:
  void start(bool savesEachChange = true) {
    // The old services end before new ones are built; with savesEachChange off, that end is when
    // the state gets written.
    server.reset();
    server.emplace(standin::Options{.sampleFolder = sourceFolder() + "/sample",
                                    .contentFolder = Folders::package(),
                                    .player = "new",
                                    .stateFile = scratch.root() + "/state.json",
                                    .savesEachChange = savesEachChange});
  }
  std::string url() const { return server->settings()["contentUrl"].toString(); }
  // The callback writes to a local variable, so the response has to arrive before Loop::settle
  // returns.
  Http::Response post(const std::string& path, const Form& fields = {}) {
    Http::Response answer;
    Http::postForm(Loop::forever(), url() + path, fields, [&](const Http::Response& response) { answer = response; });
    Loop::settle();
    return answer;
  }

  ScratchFolders scratch;
  std::optional<standin::Standin> server;
};

// Whether the state is written after each change or only as the services end, the next run finds it.
TEST_F(StandinServices, ARoleAndTheAddressSurviveARestart) {
  for (const bool savesEachChange : {true, false}) {
    // The second pass must begin without the first one's role, or the first login would give 20001
    // instead of 0.
    std::filesystem::remove(scratch.root() + "/state.json");
    start(savesEachChange);
    const auto roleId = [this] {
      return json(post("passport.php", {{"action", "login"}}).text())["msg"]["uid"].toInt();
    };
    EXPECT_EQ(roleId(), 0);
    post("interface.php", {{"class", "UserService"}, {"method", "register"}, {"args", "20001&Mei&8080002"}});
    EXPECT_EQ(std::filesystem::exists(scratch.root() + "/state.json"), savesEachChange);
    const std::string before = url();
    start(savesEachChange);
    EXPECT_EQ(url(), before) << savesEachChange;
    EXPECT_EQ(roleId(), 20001) << savesEachChange;
    // Ending the services here keeps them from writing this pass's state after the next pass has
    // removed the file.
    server.reset();
  }
}

TEST_F(StandinServices, OnlyARequestThatChangesThePlayerRewritesTheState) {
  start();
  const std::string state = scratch.root() + "/state.json";
  const auto registers = [this](const char* name) {
    post("interface.php",
         {{"class", "UserService"}, {"method", "register"}, {"args", std::string("20001&") + name + "&8080002"}});
  };
  registers("Mei");
  // With the file gone, its mere presence later shows that something was written.
  ASSERT_TRUE(Files::remove(state));
  post("passport.php", {{"action", "login"}});
  registers("Mei");
  EXPECT_FALSE(Files::isFile(state)) << "a read, or a change to what is already there, writes nothing";
  registers("Lan");
  ASSERT_TRUE(Files::isFile(state));
  EXPECT_NE(Files::readText(state).value_or("").find("\"Lan\""), std::string::npos);
}

TEST_F(StandinServices, MalformedTrafficIsRefusedAndNoPathLeavesTheContentFolder) {
  scratch.pack("packs/a.bin", "pack");
  start();
  EXPECT_EQ(post("amf/gateway.php", {{"not", "amf"}}).status, 400);
  EXPECT_EQ(post("packs/a.bin").text(), "pack");
  // The file has to exist, or the 404 below would prove nothing about the path.
  ASSERT_TRUE(Files::isFile(scratch.root() + "/state.json"));
  // %2F decodes to a slash, so the path climbs two steps from packs, to the folder above the
  // content folder.
  EXPECT_EQ(post("packs/..%2F..%2Fstate.json").status, 404);
  EXPECT_EQ(server->unanswered(), std::vector<std::string>{"/packs/../../state.json"});

  const int pushPort = server->settings()["pushPort"].toInt();
  for (const int port : {QUrl(QString::fromStdString(url())).port(), pushPort}) {
    QTcpSocket rude;
    rude.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(rude.waitForConnected());
    // The loop below ends only when the other side closes the connection; a port that kept it open
    // would hang the test.
    rude.write("nonsense\r\n\r\n");
    while (rude.state() != QTcpSocket::UnconnectedState) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace
