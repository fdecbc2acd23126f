// A quick second tap lands on what the first tap left at that point: it must do nothing there.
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

  // A plain plate that answers a tap, laid where it stands.
  static Ref<RSprite> plate(Sprite& parent, const Rect& box, Action onTap) {
    const auto sprite = parent.addAt<RSprite>({box.x, box.y}, true);
    sprite->graphics().fillRect({0, 0, box.width, box.height}, 0x806040);
    sprite->on(Mouse::kClick, std::move(onTap));
    return sprite;
  }

  std::vector<std::string> doubleTap(const DisplayObject& control) {
    drive::waitOutCoolDowns();
    for (const drive::TappableControl& each : drive::tappableControls()) {
      if (each.object == &control) return drive::secondTapSends(journey, each);
    }
    ADD_FAILURE() << "no such control passes";
    return {};
  }

  drive::Journey journey;
};

TEST_F(SecondTap, FailsWhereTheSecondTapLandsOnWhatTheFirstUncovered) {
  // A card behind a question whose OK takes the question away at once.
  plate(*GameManager::gameBox, {100, 100, 300, 300}, send);
  const auto question = GameManager::gameBox->addAt<RSprite>({150, 150}, true);
  question->graphics().fillRect({0, 0, 200, 200}, 0xF0E0C0);
  const auto ok = plate(*question, {50, 120, 100, 50}, [q = question.get()] { q->discard(); });
  std::vector<std::string> sent = doubleTap(*ok);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].starts_with("TestService.echo")) << sent[0];

  // A Collect that becomes a Start in its place, made anew.
  const auto panel = GameManager::gameBox->addAt<RSprite>({500, 100}, true);
  Ref<RSprite> collect;
  collect = plate(*panel, {0, 0, 120, 50}, [p = panel.get(), &collect] {
    collect->discard();
    plate(*p, {0, 0, 120, 50}, send);
  });
  sent = doubleTap(*collect);
  ASSERT_EQ(sent.size(), 1u) << join(sent, "\n");
}

TEST_F(SecondTap, PassesAClosingDialogAndAButtonThatTookAnothersPlace) {
  // The toolkit's question, closing over a card: its area keeps the second tap.
  plate(*GameManager::gameBox, {0, 0, 1024, 768}, send);
  RAlert::show("Spend 60 gold?");
  journey.run("wait 1s");
  const std::vector<drive::TappableControl> controls = drive::tappableControls();
  const DisplayObject* face = drive::find("image:btn_ok").at(0).object;
  const auto ok = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
    const Sprite* button = c.object->asSprite();
    return button && button->contains(*face);
  });
  ASSERT_NE(ok, controls.end());
  EXPECT_EQ(drive::secondTapSends(journey, *ok), std::vector<std::string>());
  journey.run("wait 1s");
  GameManager::gameBox->removeChildren();

  // A toolkit button that a new one replaces in its place once its answer is in.
  const auto panel = GameManager::gameBox->addAt<RSprite>({500, 100}, true);
  Ref<PSwfLoaderButton> collect;
  collect = panel->addAt<PSwfLoaderButton>({}, kFace, [p = panel.get(), &collect] {
    collect->discard();
    p->addAt<PSwfLoaderButton>({}, kFace, send);
  });
  journey.run("wait 500ms");
  EXPECT_EQ(doubleTap(*collect), std::vector<std::string>());

  // And one that was there, hidden, and shows in its place: Receive that becomes Exchange.
  const auto exchange = GameManager::gameBox->addAt<PSwfLoaderButton>({100, 500}, kFace, send);
  exchange->setVisible(false);
  Ref<PSwfLoaderButton> receive;
  receive = GameManager::gameBox->addAt<PSwfLoaderButton>({100, 500}, kFace, [&] {
    receive->setVisible(false);
    exchange->setVisible(true);
  });
  journey.run("wait 500ms");
  EXPECT_EQ(doubleTap(*receive), std::vector<std::string>());
}

}  // namespace
