#include "core/ConfigManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/io/Folders.h"
#include "server/PHPPlatformServer.h"
#include "server/PHPServer.h"
#include "server/PHPServer_PK_Server.h"
#include "server/ServerPorts.h"
#include "support/Aftermath.h"
#include "support/StandinTest.h"

namespace {

using standin::Fault;
using Lines = std::vector<std::string>;

class RemoteChannelTest : public StandinTest {
 protected:
  RemoteChannelTest() {
    ServerPorts::showResult.wire(
        [this](int code, const std::string& message) { note("central ", code, " ", message); });
    // A reply with a tips_msg counts as handled by the item offer, which keeps the refusal from
    // the centre.
    ServerPorts::offerItemUse.wire([](const Value& reply) { return !reply["tips_msg"].empty(); });
    ServerPorts::showForcedDialog.wire([this](const std::string&, Action) {
      note("dialog");
      // The dialog counts as open for as long as this object's lifetime, so dialog.dispose()
      // stands for the player closing it.
      return dialog.lifetime();
    });
  }

  void note(const auto&... parts) { events.push_back(concat(parts...)); }
  Lines settle() {
    Loop::settle();
    return std::exchange(events, {});
  }
  Lines answer(std::string_view reply, CallHandlers handlers) {
    // The reply is queued before the call, since the server hands it to the next call of that
    // name.
    server.answerNext("A.b", json(reply));
    home.sendData("A.b", {1}, std::move(handlers));
    return settle();
  }

  PHPServer& home = PHPServer::getInstance();
  Object dialog;
  Lines events;
};

TEST_F(RemoteChannelTest, AnAnswerGoesToItsHandlerOrElseIsRaised) {
  dialog.listen(home, PHPServer::NET_SERVER_CALLBACK,
                [this](NetPHPEvent& event) { note("event ", event.command, " ", event.content); });
  // A result of '0' as text is a success just like the number 0. Without a success handler the
  // content is raised as an event instead.
  EXPECT_EQ(answer("{result: '0', content: 7}", {.success = [this](const Value& content) { note("got ", content); }}),
            Lines{"got 7"});
  EXPECT_EQ(answer("{result: 0, content: 8}", {}), Lines{"event A.b 8"});

  home.sendData("", {1});
  home.sendData("UserRecordService.set", {1, "x", Value::list({2, 3})}, {.success = [] {}});
  EXPECT_EQ(settle(), Lines{});
  // The empty command is never sent: the three are the two A.b calls above and this one. Its
  // success handler does nothing, but its presence keeps the event from being raised.
  EXPECT_EQ(server.traffic().size(), 3);
  EXPECT_EQ(server.traffic().back().args, json("[1, 'x', [2, 3]]"));
}

TEST_F(RemoteChannelTest, ARefusalGoesToTheCallerOrTheCentreAndThenToTheNotice) {
  const ErrorHandler error = [this](const std::string& command, int code) { note("error ", command, " ", code); };
  const ErrorHandler notice = [this](const std::string& message) { note("notice ", message); };
  const CallHandlers both{.error = error, .noticeError = notice};
  EXPECT_EQ(answer("{result: 5, error_msg: 'no'}", both), (Lines{"error A.b 5", "notice no"}));
  // A message that starts with @ goes to the centre even though the call has an error handler. The
  // notice handler is called last in all of these refusals.
  EXPECT_EQ(answer("{result: 5, error_msg: '@buy'}", both), (Lines{"central 5 @buy", "notice @buy"}));
  EXPECT_EQ(answer("{result: 4}", {.noticeError = notice}), (Lines{"central 4 ", "notice "}));
  EXPECT_EQ(answer("{result: 4, tips_msg: {num: 1}}", {.noticeError = notice}), Lines{"notice "});
  // An answer of null is no success, and with no handler for the fault it ends in the dialog.
  EXPECT_EQ(answer("null", {.success = [this] { note("success"); }}), Lines{"dialog"});
}

TEST_F(RemoteChannelTest, ATransportFaultGoesToTheCallThatMetIt) {
  for (const Fault fault : {Fault::kDrop, Fault::kGarbage}) {
    server.failNext("A.first", fault);
    server.answerNext("A.second", json("{result: 0}"));
    // The systemError handler takes the place of both the dialog and the notice, and the second
    // call must not hear of the first one's fault.
    home.sendData("A.first", {}, {.noticeError = [this] { note("notice"); }, .systemError = [this] { note("first"); }});
    home.sendData("A.second", {}, {.systemError = [this] { note("second"); }});
    EXPECT_EQ(settle(), Lines{"first"});
  }
  // One call for each of the two faults; a resend after a fault could carry out an action twice.
  EXPECT_EQ(sent("A.first").size(), 2) << "a call must never be repeated";
}

TEST_F(RemoteChannelTest, FailedCallsShareOneDialogWhileItIsOpen) {
  const auto failTwice = [this](Fault fault) {
    for (int i = 0; i < 2; ++i) {
      // Each queued fault covers one call, so it is queued again for the second.
      server.failNext("A.b", fault);
      home.sendData("A.b", {});
    }
    return settle();
  };
  EXPECT_EQ(failTwice(Fault::kDrop), Lines{"dialog"});
  EXPECT_EQ(failTwice(Fault::kDrop), Lines{});
  dialog.dispose();
  EXPECT_EQ(failTwice(Fault::kDrop), Lines{"dialog"});
  // Unreadable answers do not share: each raises a dialog, even though the one from the dropped
  // calls is still open.
  EXPECT_EQ(failTwice(Fault::kGarbage), (Lines{"dialog", "dialog"}));
  // A call without an answer raises nothing here and simply stays pending on the server.
  EXPECT_EQ(failTwice(Fault::kHang), Lines{});
  EXPECT_EQ(server.hangingCalls(), 2);
}

TEST_F(RemoteChannelTest, TournamentAnswersReachTheirOwnCallsAndOfferNoItem) {
  auto& tournament = PHPServer_PK_Server::getInstance();
  tournament.init("http://" + ConfigManager::serverURL + "/amf/gateway.php");
  server.answerNext("A.one", json("{result: 0, content: 1}"));
  server.answerNext("A.two", json("{result: 0, content: 2}"));
  server.answerNext("A.three", json("{result: 4, tips_msg: {num: 1}}"));
  // The handlers run in settle(), after the loop variable is gone, so each captures its name by
  // value.
  for (const std::string name : {"A.one", "A.two", "A.three"}) {
    tournament.sendData(name, {}, {.success = [this, name](const std::string& command, const Value& content) {
                          note(name, " ", command, " ", content);
                        }});
  }
  // The third reply has a tips_msg but still reaches the centre: unlike the home channel, this one
  // does not ask the item offer.
  EXPECT_EQ(settle(), (Lines{"A.one A.one 1", "A.two A.two 2", "central 4 "}));
}

// The next test in the process has had no login: its screens' calls go to the gateway of neither channel of this one.
TEST_F(RemoteChannelTest, TheNextTestSendsNothingToTheGatewaysOfThisOne) {
  auto& tournament = PHPServer_PK_Server::getInstance();
  tournament.init("http://" + ConfigManager::serverURL + "/amf/gateway.php");
  clearAfterTest(Folders::cache());
  // The two channels have different types, so the casts to their common base let one list hold
  // both. Not even the ended handler may run, as the call is not sent at all.
  for (RemoteChannel* channel : {static_cast<RemoteChannel*>(&home), static_cast<RemoteChannel*>(&tournament)})
    channel->sendData("A.b", {}, {.ended = [this] { note("ended"); }});
  EXPECT_EQ(settle(), Lines{});
  EXPECT_TRUE(sent("A.b").empty());
}

TEST_F(RemoteChannelTest, PlainRequestsCarryTheirFieldsAndReportFailure) {
  const std::string url = "http://" + ConfigManager::serverURL + "/user/verify";
  const PHPPlatformServer::FailureHandler failed = [this](const std::string&, const Form& fields) {
    note("failed ", fields.size());
  };
  const PHPPlatformServer request([this](const std::string& text) { note(text); }, failed);
  // The & and = must be encoded, or the server would read more than one field.
  request.sendData(url, {{"name", "a&b=c"}});
  request.sendData(url, {{"name", "veteran"}}, PHPPlatformServer::Method::Get);
  EXPECT_EQ(settle(), (Lines{R"({"valid":"Y"})", R"({"valid":"N"})"}));
  EXPECT_TRUE(std::ranges::count(sent("/user/verify"), json("{name: 'a&b=c'}")));

  server.failNext("/user/verify", Fault::kDrop);
  request.sendData(url, {{"name", "x"}});
  // The failure handler hears first and gets the fields that were sent, here one; the dialog
  // follows.
  EXPECT_EQ(settle(), (Lines{"failed 1", "dialog"}));
  server.failNext("/user/verify", Fault::kDrop);
  // The false turns the dialog off, so only the handler reports, with no fields since none were
  // given.
  PHPPlatformServer(nullptr, failed, false).sendData(url);
  EXPECT_EQ(settle(), Lines{"failed 0"});

  // Text that cannot be parsed still gives a usable result: an empty one has a code of its own,
  // and one that is not JSON has an error message.
  EXPECT_EQ(PHPPlatformServer::GameDataProcess("").result, -100000);
  EXPECT_EQ(PHPPlatformServer::GameDataProcess("<b>").error_msg, "josn error");
}

}  // namespace
