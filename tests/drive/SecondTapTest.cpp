// A quick second tap lands on the control again or on what the first tap left at that point: it must not do again
// what the first did.
#include "drive/SecondTap.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "drive/TapEach.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RSprite.h"
#include "ui/button/PSwfLoaderButton.h"

namespace {

using namespace std::chrono_literals;

const StatePaths kFace{"assets/images/button/btn_add_up", "assets/images/button/btn_add_down"};

// A panel that a tap opens, apart from the control.
class NoticePanel : public RSprite {
 public:
  NoticePanel() : RSprite(true) { graphics().fillRect({0, 0, 200, 100}, 0xF0E0C0); }
};

class SecondTap : public testing::Test {
 protected:
  void SetUp() override {
    journey.run("start until=toolkit");
    ConfigManager::serverURL = split(journey.standin().settings()["contentUrl"].toString(), "/").at(2);
    PHPServer::getInstance().init();
    journey.run("allow request");
  }

  static void send() {
    PHPServer::getInstance().sendData("TestService.echo", {7, "x"}, {.success = [] {}});
  }
  // A request that changes what the stand-in holds of the player, each time to a new record.
  static void record() {
    static int records = 0;
    PHPServer::getInstance().sendData("UserRecordService.set", {7, std::to_string(++records)}, {.success = [] {}});
  }

  // A plain plate that answers each tap, laid where it stands: no cool-down keeps a second tap from it.
  static Ref<RSprite> plate(Sprite& parent, const Rect& box, Action onTap) {
    const auto sprite = parent.addAt<RSprite>({box.x, box.y}, true);
    sprite->graphics().fillRect({0, 0, box.width, box.height}, 0x806040);
    sprite->on(Mouse::kClick, std::move(onTap));
    return sprite;
  }

  drive::TapsAftermath tapTwice(const DisplayObject& control, bool second = true) {
    drive::waitOutCoolDowns();
    for (const drive::TappableControl& each : drive::tappableControls()) {
      if (each.object == &control) return drive::tapTwice(journey, each, second);
    }
    ADD_FAILURE() << "no such control passes";
    return {};
  }

  // The faults of a double tap on the control that `make` lays, beside a twin that taps a control laid anew once.
  std::vector<std::string> faultsOfDoubleTap(const std::function<Ref<DisplayObject>()>& make) {
    const drive::TapsAftermath doubled = tapTwice(*make());
    journey.run("wait 1s");
    GameManager::gameBox->removeChildren();
    const drive::TapsAftermath single = tapTwice(*make(), false);
    GameManager::gameBox->removeChildren();
    return drive::secondTapFaults(doubled, single);
  }

  drive::Journey journey;
};

TEST_F(SecondTap, JudgesWhatTheSecondTapDidBesideATwinThatTappedOnce) {
  using drive::TapsAftermath;
  const TapsAftermath once{.first = {"BagService.sell [7,3]"},
                           .later = {"BagService.getInfo [7]"},
                           .world = "{}",
                           .panels = {"SceneLayer", "BagPanel"}};
  struct Case {
    const char* name;
    TapsAftermath doubled;
    const char* fault;  // The start of the one fault, or none.
  };
  const Case cases[] = {
      {"nothing more", once, nullptr},
      {"a read that the first tap did not make",
       {.first = once.first,
        .later = {"BagService.getInfo [7]", "BagService.getList [7]"},
        .world = "{}",
        .panels = once.panels},
       nullptr},
      {"a read that the first tap made",
       {.first = once.first, .later = {"BagService.sell [7,3]"}, .world = "{}", .panels = once.panels},
       "sent again what the first tap sent: BagService.sell [7,3]"},
      {"a change of what the server holds",
       {.first = once.first,
        .later = {"PetService.setPosition [7,902,1]"},
        .world = "{\"pet\":1}",
        .panels = once.panels},
       "changed what the server holds, sending PetService.setPosition [7,902,1]"},
      {"a second panel",
       {.first = once.first, .world = "{}", .panels = {"SceneLayer", "BagPanel", "BagPanel"}},
       "opened a second BagPanel"},
      {"a step of a stepper",
       {.first = once.first,
        .later = {"BagService.sell [7,3]"},
        .world = "{\"silver\":9}",
        .panels = once.panels,
        .onStepper = true},
       nullptr},
  };
  for (const Case& each : cases) {
    const std::vector<std::string> faults = drive::secondTapFaults(each.doubled, once);
    if (!each.fault) {
      EXPECT_EQ(faults, std::vector<std::string>()) << each.name;
    } else {
      ASSERT_EQ(faults.size(), 1u) << each.name;
      EXPECT_EQ(faults[0], each.fault) << each.name;
    }
  }
  const TapsAftermath twoAlready{.world = "{}", .panels = {"BagPanel", "BagPanel"}};
  EXPECT_EQ(drive::secondTapFaults(twoAlready, twoAlready), std::vector<std::string>())
      << "two panels of a kind that one tap shows are no second tap's";
}

TEST_F(SecondTap, FailsAControlThatAnswersTheSecondTapAgain) {
  // A card that sends its change each time it is tapped.
  std::vector<std::string> faults =
      faultsOfDoubleTap([] { return plate(*GameManager::gameBox, {100, 100, 300, 300}, record); });
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(faults[0].starts_with("changed what the server holds, sending UserRecordService.set")) << faults[0];

  // One that sends the same read each time.
  faults = faultsOfDoubleTap([] { return plate(*GameManager::gameBox, {100, 100, 300, 300}, send); });
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(faults[0].starts_with("sent again what the first tap sent: TestService.echo")) << faults[0];

  // One that opens its notice beside itself each time.
  faults = faultsOfDoubleTap([] {
    return plate(*GameManager::gameBox, {100, 100, 300, 300},
                 [] { GameManager::gameBox->addAt<NoticePanel>({600, 100}); });
  });
  EXPECT_EQ(faults, std::vector<std::string>{"opened a second NoticePanel"});
}

TEST_F(SecondTap, PassesWhatTheFirstTapOpenedUncoveredOrLeftInItsPlace) {
  // A card behind a question whose OK takes the question away at once.
  plate(*GameManager::gameBox, {100, 100, 300, 300}, record);
  const auto question = GameManager::gameBox->addAt<RSprite>({150, 150}, true);
  question->graphics().fillRect({0, 0, 200, 200}, 0xF0E0C0);
  const auto ok = plate(*question, {50, 120, 100, 50}, [q = question.get()] { q->discard(); });
  EXPECT_EQ(tapTwice(*ok).later, std::vector<std::string>());
  journey.run("wait 1s");
  GameManager::gameBox->removeChildren();

  // A Collect that becomes a Start in its place, made anew.
  const auto panel = GameManager::gameBox->addAt<RSprite>({500, 100}, true);
  Ref<RSprite> collect;
  collect = plate(*panel, {0, 0, 120, 50}, [p = panel.get(), &collect] {
    collect->discard();
    plate(*p, {0, 0, 120, 50}, record);
  });
  EXPECT_EQ(tapTwice(*collect).later, std::vector<std::string>());
  journey.run("wait 1s");
  GameManager::gameBox->removeChildren();

  // A chooser that opens under the finger, each of its cards a choice.
  const auto opener = plate(*GameManager::gameBox, {100, 100, 100, 100}, [] {
    const auto chooser = GameManager::gameBox->addAt<RSprite>({0, 0}, true);
    plate(*chooser, {0, 0, 1024, 768}, record);
  });
  EXPECT_EQ(tapTwice(*opener).later, std::vector<std::string>());
  journey.run("wait 1s");
  GameManager::gameBox->removeChildren();

  // The toolkit's question, closing over a card: its area keeps the second tap.
  plate(*GameManager::gameBox, {0, 0, 1024, 768}, record);
  RAlert::show("Spend 60 gold?");
  journey.run("wait 1s");
  const std::vector<drive::TappableControl> controls = drive::tappableControls();
  const DisplayObject* face = drive::find("image:btn_ok").at(0).object;
  const auto okButton = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
    const Sprite* button = c.object->asSprite();
    return button && button->contains(*face);
  });
  ASSERT_NE(okButton, controls.end());
  EXPECT_EQ(drive::tapTwice(journey, *okButton).later, std::vector<std::string>());
  journey.run("wait 1s");
  GameManager::gameBox->removeChildren();

  // A toolkit button that was there, hidden, and shows in its place: Receive that becomes Exchange.
  const auto exchange = GameManager::gameBox->addAt<PSwfLoaderButton>({100, 500}, kFace, record);
  exchange->setVisible(false);
  Ref<PSwfLoaderButton> receive;
  receive = GameManager::gameBox->addAt<PSwfLoaderButton>({100, 500}, kFace, [&] {
    receive->setVisible(false);
    exchange->setVisible(true);
  });
  journey.run("wait 500ms");
  EXPECT_EQ(tapTwice(*receive).later, std::vector<std::string>());
}

}  // namespace
