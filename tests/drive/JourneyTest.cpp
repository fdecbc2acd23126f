// The driver must be able to fail, or no journey proves anything.
#include "drive/Journey.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/scene/IUI.h"
#include "core/scene/SystemEventManager.h"
#include "drive/StepEffect.h"
#include "drive/TapEach.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/base/RSprite.h"
#include "ui/button/PSwfLoaderButton.h"
#include "view/LoadingManager.h"
#include "view/guide/GuideManager.h"

namespace {

// What the first of the steps that fails reports, or "it passed".
std::string reportOf(drive::Journey& journey, const std::string& steps) {
  try {
    journey.run(steps);
  } catch (const drive::StepFailure& failure) {
    return failure.what();
  }
  return "it passed";
}

class Driver : public testing::Test {
 protected:
  void SetUp() override {
    journey.run("start until=toolkit");
    ConfigManager::serverURL = split(journey.standin().settings()["contentUrl"].toString(), "/").at(2);
    PHPServer::getInstance().init();
    addButton({100, 100}, "Send",
              [] { PHPServer::getInstance().sendData("TestService.echo", {7, "x"}, {.success = [] {}}); });
    addButton({300, 100}, "Break", [] { Ref<Object>()->dispose(); });
  }

  void addButton(Point at, const std::string& caption, Action action) {
    const auto button = GameManager::gameBox->addAt<RSprite>(at, true);
    button->addLabel({}, caption);
    button->on(Mouse::kClick, std::move(action));
  }

  std::string failureOf(const std::string& steps) { return reportOf(journey, steps); }

  drive::Journey journey;
};

TEST_F(Driver, AFailureSaysWhatWasThereInstead) {
  const std::string send = "answer TestService.echo {\"result\": 0}\ntap \"Send\"\n";
  const std::pair<std::string, std::string> cases[] = {
      {send + "sent TestService.echo [7, \"*\"]", "it passed"},
      {"sent TestService.echo", "it was not sent"},
      {send + "sent TestService.echo [8, \"x\"]", "TestService.echo [7,\"x\"]"},
      {"sent-no TestService.echo", "it was sent"},
      {"see \"Cancel\"", "Visible texts: \"Send\" \"Break\""},
      {"see-no \"Sen\"", "is on the screen"},
      {"tap \"Break\"", "exception: use of an empty reference"},
      {"tap \"Send\"", "missing request: TestService.echo"},
      {"wait soon", "expected a time"},
  };
  for (const auto& [steps, report] : cases) EXPECT_PRED2(contains, failureOf(steps), report) << steps;
}

TEST_F(Driver, ACoveredButtonGetsNoTap) {
  GameManager::gameBox->add<RSprite>(true)->graphics().fillRect({0, 0, 1024, 768}, 0, 0);
  EXPECT_PRED2(contains, failureOf("tap \"Send\"\nsent TestService.echo"), "it was not sent");
}

// What a scene builds beneath the loading cover is not there for the player until the cover lifts: `wait-for` waits so
// long, and the tap that follows reaches the button, not the cover; a cover that never lifts fails the step.
TEST_F(Driver, AWaitForATargetUnderTheLoadingCoverWaitsUntilTheCoverLifts) {
  const std::string steps =
      "answer TestService.echo {\"result\": 0}\nwait-for \"Send\"\ntap \"Send\"\nsent TestService.echo";
  LoadingManager& cover = LoadingManager::getInstance();
  cover.show(true);
  cover.after(5s, [&cover] { cover.close(); });
  EXPECT_EQ(failureOf(steps), "it passed");
  journey.run("wait 1s");
  cover.show(true);
  EXPECT_PRED2(contains, failureOf("wait-for \"Send\""), "did not reach \"Send\"");
  cover.close(false);
}

// A screen that nothing on it can leave fails a monkey, which would otherwise tap on it to the end and pass.
TEST_F(Driver, AMonkeyFailsWhereNothingTakesInput) {
  GameManager::gameBox->discardChildren();
  EXPECT_PRED2(contains, failureOf("monkey 400"), "nothing on the screen has taken input for 200 gestures");
  addButton({500, 100}, "Stay", [] {});
  EXPECT_EQ(failureOf("monkey 400"), "it passed");
}

// A button drops the taps that come soon after its last click; the runs that judge a tap let that time pass first.
TEST_F(Driver, ATapIsJudgedOnceTheButtonTakesTapsAgain) {
  int clicks = 0;
  GameManager::gameBox->addAt<PSwfLoaderButton>(
      {500, 300}, StatePaths{"assets/images/button/btn_add_up", "assets/images/button/btn_add_down"},
      [&] { ++clicks; });
  journey.run("wait 100ms\ntap 520,320\nwait 200ms\ntap 520,320");
  EXPECT_EQ(clicks, 1);
  drive::waitOutCoolDowns();
  journey.run("tap 520,320");
  EXPECT_EQ(clicks, 2);
}

// A screen whose entrance lays its rows in one after another, as no tween does, so many that the last ones come to
// rest past the screen's foot, or few enough that all stand on it; a close takes it away.
void openRows(int rows) {
  constexpr int kPitch = 80;
  const auto screen = GameManager::gameBox->add<RSprite>(true);
  screen->graphics().fillRect({0, 0, 1024, 768}, 0xe0d0b0);
  const auto close = screen->addAt<RSprite>({900, 20}, true);
  close->graphics().fillRect({0, 0, 60, 60}, 0x806040);
  close->on(Mouse::kClick, [s = screen.get()] { s->removeFromParent(); });
  const auto laid = std::make_shared<int>(0);
  screen->every(
      300ms, [s = screen.get(), laid] { s->addLabel({100, 60.0 + kPitch * (*laid)++}, "A row", {.size = 24}); }, rows);
}

// `layout` judges the rows where they stand; `rest` lets them all come in, and a walk that says `at-rest` judges each
// screen so before its next gesture, here the close.
TEST_F(Driver, AScreenIsJudgedAgainOnceItsEntranceHasLaidItsRows) {
  for (const auto& [rows, report] : {std::pair{12, "clip"}, {8, "it passed"}}) {
    SCOPED_TRACE(concat(rows, " rows"));
    openRows(rows);
    EXPECT_EQ(failureOf("wait 500ms\nlayout"), "it passed");
    EXPECT_PRED2(contains, failureOf("rest\nlayout"), report);
    GameManager::gameBox->discardChildren();
  }
  const auto open = GameManager::gameBox->addAt<RSprite>({100, 300}, true);
  open->graphics().fillRect({0, 0, 120, 60}, 0x806040);
  open->on(Mouse::kClick, [] { openRows(12); });
  EXPECT_EQ(failureOf("explore 6"), "it passed");
  EXPECT_PRED2(contains, failureOf("explore 6 at-rest"), "the walk met 1 faults");
}

}  // namespace

TEST(Journey, ATourNamesTheScreenThatLeaks) {
  struct LeakingPanel : RSprite, IUI {
    LeakingPanel() : RSprite(true) {}
    static LeakingPanel& getInstance() { return singleton<LeakingPanel>(); }
    void show(Sprite& parent, const Value&) override {
      parent.addChild(this);
      Loop::forever().every(1s, [] {});
    }
    void close() override { removeFromParent(); }
    void dispose() override { RSprite::dispose(); }
  };
  drive::Journey journey;
  journey.run("start");
  SystemEventManager::getInstance().addPanel<LeakingPanel>("leaking");
  EXPECT_PRED2(contains, reportOf(journey, "tour 3 leaking"), "leaking: more than at the count");
}

// A closed screen that stays on the stage leaves nothing new behind, yet cannot open again.
TEST(Journey, ATourNamesTheScreenThatStaysOnTheStage) {
  struct StayingPanel : RSprite, IUI {
    StayingPanel() : RSprite(true) {}
    static StayingPanel& getInstance() { return singleton<StayingPanel>(); }
    void show(Sprite& parent, const Value&) override { parent.addChild(this); }
    void close() override { dispose(); }
    void dispose() override { RSprite::dispose(); }
  };
  drive::Journey journey;
  journey.run("start");
  SystemEventManager::getInstance().addPanel<StayingPanel>("staying");
  EXPECT_PRED2(contains, reportOf(journey, "tour 2 staying"), "staying: it is still on the stage after closing");
}

// A key whose screen never comes leaves nothing behind, and must not pass for it.
TEST(Journey, ATourNamesTheKeyThatOpensNothing) {
  struct AbsentPanel : IUI {
    static AbsentPanel& getInstance() { return singleton<AbsentPanel>(); }
    void show(Sprite&, const Value&) override {}
    void close() override {}
    void dispose() override {}
  };
  drive::Journey journey;
  journey.run("start");
  SystemEventManager::getInstance().addPanel<AbsentPanel>("absent");
  EXPECT_PRED2(contains, reportOf(journey, "tour 1 absent"), "absent: it did not open by its key");
}

// A long run may leave the traffic out, but then no step may pass for want of it.
TEST(Journey, WithoutTrafficEveryStepThatReadsItFails) {
  drive::Journey journey;
  journey.run("start until=toolkit traffic=none");
  for (const char* step : {"sent TestService.echo", "sent-no TestService.echo", "traffic all.jsonl"}) {
    EXPECT_PRED2(contains, reportOf(journey, step), "the traffic is not kept") << step;
  }
}

// A restart is a later moment: the next process goes on from where the clock stood (the offers' clock journey shows a
// clock that runs on across one), and a clock of its own that would set it back is refused.
TEST(Journey, ARestartCannotSetTheClockBack) {
  drive::Journey journey;
  journey.run("start until=toolkit\nwait 600s");
  EXPECT_THROW(journey.step("restart"), drive::Restart);
  EXPECT_PRED2(contains, reportOf(journey, "restart clock=1773662700000"),
               "a restart comes later: clock=1773662700000 is before 17736630");
}

// An arrow whose question leads back to the same arrow, as the training's chooser with nobody to choose, fails the
// follow run: he would otherwise tap it for the hours of his longest run.
TEST(Journey, AFollowFailsWhereTheArrowComesBackAgainAndAgain) {
  drive::Journey journey;
  // At guide 2024 with no hero recruited at 2023: only the sect leader, who needs no training.
  journey.run("state {\"user_info\": {\"level\": \"17\"}, \"login\": {\"guide\": 2024}}\nstart player=new guide=2023");
  EXPECT_PRED2(contains, reportOf(journey, "follow until=1025"),
               "the tap where the arrow points leads nowhere at guide 2024 point 202403");
}

// A yes that completes the arrow's step, turned down by the server (a privilege that the purse cannot pay), fails the
// follow run where it happens; with the gold in hand the same yes, and the gold question it brings, lead on. Each runs
// alone: a run's last dialog would wait for the next in the same process.
namespace {

std::string followThePrivilegeWith(const char* gold) {
  drive::Journey journey;
  journey.run(concat("state {\"user_info\": {\"gold\": \"", gold, "\"}}\nstart player=new guide=1025"));
  return reportOf(journey, "follow until=1026");
}

}  // namespace

TEST(Journey, AFollowFailsWhereTheYesToItsStepIsRefused) {
  EXPECT_PRED2(contains, followThePrivilegeWith("2"), "the arrow's step is refused: TequanService.buy was refused");
}

TEST(Journey, AFollowGoesOnWhereTheYesToItsStepIsTaken) { EXPECT_EQ(followThePrivilegeWith("50"), "it passed"); }

// A walk judges the tutorial after each gesture, whatever the state that led there: the guide's free recruit cools, as
// after a relaunch mid-guide, and the paid one is refused for want of souls. The step that waits is no fault; the step
// taken at the refused tap, as the hall once took it (planted here by hand), is.
TEST(Journey, AWalkFindsATutorialThatGoesOnFromARefusedStep) {
  drive::Journey journey;
  journey.run(
      "state {\"hall\": {\"freeAt\": {\"3\": 4000000000}, \"souls\": {\"resource3\": 0}}}\n"
      "start player=new guide=2023\ntap 890,640\nwait 3s");
  drive::StepWatch watch(journey);
  journey.run("tap image:main/btn_zm\nwait 2s\nsee \"enough hero souls\"");
  EXPECT_EQ(watch.afterGesture(), "");
  journey.run("tap image:button/no\nwait 1s");
  EXPECT_EQ(watch.afterGesture(), "");
  journey.run("tap image:main/btn_zm\nwait 2s");
  GuideManager::getInstance().done({202302});
  EXPECT_PRED2(contains, watch.afterGesture(),
               "the tutorial went on from point 202302 while RecruitService.shuajiang was refused");
}
