#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "drive/Follow.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "loadAssets/LoadAlert.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/texture/DrawnWords.h"
#include "platform/texture/Image.h"
#include "platform/texture/Texture.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/base/RSprite.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/tips/PTips.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxt.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/guide/GuidePanel.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/city/MainCityEventManager.h"

namespace {

using enum GuideDirection;

TEST(GuideTable, FindsGuidesByLevelAndOrderAlongTheEditionsChain) {
  using namespace GuideSystemData;
  // The whole chain, where the settings show the settings guide: whatever a game started before redirected.
  bool& showsSettings = ConfigManager::settings().guideShowsSettings;
  const bool shown = std::exchange(showsSettings, true);
  init();
  showsSettings = shown;
  const std::pair<int, int> byLevel[] = {{14, 0}, {10, 1014}, {50, 2060}, {22, 2029}};
  for (const auto& [level, guide] : byLevel) EXPECT_EQ(getGuideFromLevel(level), guide) << level;
  EXPECT_TRUE(ABackB(1003, 2002));
  EXPECT_FALSE(ABackB(1001, 2002) || ABackB(2002, 2002) || ABackB(2002, maxGuide));
  EXPECT_EQ(getPoint(2002, 200601), nullptr);
  init();
  EXPECT_EQ(getGuideFromLevel(22), 0) << "this edition has no settings guide";
}

// The screens here stand in for features that the tutorial reaches only late.
class Guide : public testing::Test {
 protected:
  void begin(int savedGuide, int level, const std::string& options = "") {
    journey.run(concat(R"(state {"login": {"guide": )", savedGuide, R"(}, "user_info": {"level": )", level, "}}"));
    journey.run("start " + options);
    screen = GameManager::gameBox->add<Sprite>();
  }
  Ref<Shape> control(Sprite& parent, Point at) { return parent.addAt<Shape>(at, Rect(0, 0, 100, 50), 0x3366AA); }

  // Lays the readable things right of a library's arrow, where the bubble is asked to stand: the bubble stands left of
  // the arrow, clear of them, its right edge at `clearRight` at the most. Under a bar of a later sheet laid over the
  // left, it stays over them, and the follow run says that it lies over `coveredBy`.
  void expectClearThenCovered(const std::function<void(Sprite&)>& layRight, double clearRight,
                              const std::string& coveredBy, const std::string& shot) {
    begin(1008, 6);
    screen->addAt<Shape>({0, 0}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x9AB07A);
    const auto building = screen->addAt<Sprite>({300, 200});
    layRight(*screen);
    guide.registerTargets(*screen, {{building, 1008, 100801, {100, 100}, Left}});
    journey.run("wait 1s\nguided 100801 clear");
    EXPECT_EQ(drive::bubbleCover(), "");
    EXPECT_LE(drive::find("\"Visit the library\"").at(0).bounds.right(), clearRight) << "left of the arrow, clear";
    GameManager::gameBox->add<Sprite>()->addAt<Bitmap>({0, 0}, make<BitmapData>(390, 640, false, 0xFF335577));
    journey.run("wait 1s\nshot " + shot);
    EXPECT_PRED2(contains, drive::bubbleCover(), "the bubble lies over " + coveredBy) << drive::bubbleCover();
    EXPECT_THROW(journey.run("guided 100801 clear"), drive::StepFailure) << "a journey's step says so too";
  }

  // A close at the screen's top right, the target, with a button beside it and words beneath: the button.
  Ref<RSprite> closeWithButtonBeside();

  drive::Journey journey;
  GuideManager& guide = GuideManager::getInstance();
  Ref<Sprite> screen;
};

TEST_F(Guide, OneBubbleFollowsItsTargetFromTheGpuLayerToTheClassicTree) {
  begin(1008, 6);
  const auto building = control(Stage::get().gpuRoot(), {300, 400});
  guide.registerTargets(*screen, {{building, 1008, 100801, {50, 0}, Down},
                                  {control(*screen, {600, 300}), 1008, 100811, {100, 25}, Left}});
  journey.run("wait 1s\nsee \"Visit the library\"");
  const double before = drive::find("class:GuidePanel").at(0).bounds.x;
  building->moveBy(120, 0);
  journey.run("wait 1s");
  EXPECT_EQ(drive::find("class:GuidePanel").at(0).bounds.x, before + 120);

  guide.done({100801});
  journey.run("see \"Choose the library\"\nsee-no class:GuidePanel[1]\nshot guide-bubble.png");
  screen->dispose();
  guide.done({100811});
  EXPECT_EQ(guide.curPointID(), 100811) << "a closed screen's targets no longer count";
}

TEST_F(Guide, AJourneyTellsWhetherTheBubblePointsAtTheTargetOfItsPoint) {
  begin(1008, 6);
  const auto named = [this](Point at, const std::string& name) {
    const auto sprite = screen->addAt<RSprite>(at, true);
    sprite->addLabel({}, name);
    return sprite;
  };
  const auto library = named({300, 400}, "Library");
  named({700, 100}, "Forge");
  guide.registerTargets(*screen, {{library, 1008, 100801, {40, 0}, Down}});
  journey.run("wait 1s\nguided 100801 \"Library\"");
  EXPECT_THROW(journey.run("guided 100801 \"Forge\""), drive::StepFailure);
  EXPECT_THROW(journey.run("guided 100811"), drive::StepFailure) << "the tutorial is not there yet";
}

TEST_F(Guide, ABubbleThatWouldLeaveTheScreenPointsTheOtherWayUntilItFitsAgain) {
  begin(1008, 6);
  const double width = GameManager::stageWidth;
  const auto building = control(*screen, {width - 150, 300});
  guide.registerTargets(*screen, {{building, 1008, 100801, {100, 25}, Left}});
  const auto bubble = [this] {
    journey.run("wait 1s\nsee \"Visit the library\"");
    for (const auto& child : screen->children()) {
      if (child.as<GuidePanel>()) return child->bounds();
    }
    throw std::runtime_error("no bubble");
  };
  EXPECT_LE(bubble().right(), width);
  journey.run("shot guide-bubble-edge.png");

  building->setX(300);
  EXPECT_GE(bubble().x, 300 + 100 - 10) << "to the right of the arrow, as asked";
}

// A button whose face is a picture, as most of the game's are.
Ref<RSprite> picturedButton(Sprite& parent, Point at) {
  const auto button = parent.addAt<RSprite>(at, true);
  button->addChild(make<Bitmap>(make<BitmapData>(100, 50, false, 0xFF806040)));
  button->on(Mouse::kClick, [] {});
  return button;
}

Ref<RSprite> Guide::closeWithButtonBeside() {
  begin(1008, 6);
  screen->addAt<Shape>({0, 0}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x9AB07A);
  const double right = GameManager::stageWidth;
  const auto close = picturedButton(*screen, {right - 100, 0});
  const auto beside = picturedButton(*screen, {right - 210, 10});
  auto drops = make<BitmapData>(280, 40);
  drops->setWords({{{20, 8, 240, 24}, 16}});
  screen->addAt<Bitmap>({right - 305, 85}, drops);
  guide.registerTargets(*screen, {{close, 1008, 100801, {0, 25}, Right}});
  return beside;
}

TEST_F(Guide, TheBubbleStandsClearOfTheControlsAndTextsAroundItsTarget) {
  begin(1008, 6);
  // The screen's ground, on which the bubble may stand wherever it is clear.
  screen->addAt<Shape>({0, 0}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x9AB07A);
  const auto target = picturedButton(*screen, {400, 300});
  // Where the asked side would set the box, a button; beneath the target, a line of text.
  const auto neighbour = picturedButton(*screen, {530, 290});
  screen->addAt<RSprite>({330, 360})->addLabel({}, "A line that tells what the building holds");
  guide.registerTargets(*screen, {{target, 1008, 100801, {100, 25}, Left}});
  journey.run("wait 1s\nguided 100801 class:RSprite");
  EXPECT_EQ(drive::bubbleCover(), "");
  EXPECT_FALSE(drive::find("\"Visit the library\"").at(0).bounds.intersects(neighbour->boundsIn(nullptr)))
      << "the box slides clear of the button";
  journey.run("shot guide-bubble-clear.png\nlayout");

  // Once placed it stays while its place is clear, whatever changes around it.
  const Rect placed = drive::find("\"Visit the library\"").at(0).bounds;
  neighbour->setVisible(false);
  journey.run("wait 1s");
  EXPECT_EQ(drive::find("\"Visit the library\"").at(0).bounds.topLeft(), placed.topLeft());
}

// A bar that comes back over the bubble, as the city's when its drag ends, moves the box along its side, clear of the
// bar, where there is room: it no longer jumps across its target to the other side.
TEST_F(Guide, ABubbleKeepsItsSideAsABarComesBackOverIt) {
  begin(1008, 6);
  screen->addAt<Shape>({0, 0}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x9AB07A);
  const auto building = screen->addAt<Sprite>({300, 200});
  guide.registerTargets(*screen, {{building, 1008, 100801, {100, 100}, Left}});
  journey.run("wait 1s");
  ASSERT_GE(drive::find("\"Visit the library\"").at(0).bounds.x, 400) << "right of the arrow, as asked";

  const auto bar =
      GameManager::gameBox->add<Sprite>()->addAt<Bitmap>({420, 270}, make<BitmapData>(200, 60, false, 0xFF335577));
  journey.run("wait 1s\nshot guide-bubble-bar-back.png");
  const Rect label = drive::find("\"Visit the library\"").at(0).bounds;
  EXPECT_GE(label.x, 400) << "still right of the arrow";
  EXPECT_FALSE(label.intersects(bar->boundsIn(nullptr))) << "slid clear of the bar";
  EXPECT_EQ(drive::bubbleCover(), "");
}

// A bar that slid off as the player dragged the city stands over the asked side once it is back, as the story button by
// the forge's bubble: the bubble stands where the bar leaves room from the first, and does not jump across its target
// as the bar comes home.
TEST_F(Guide, ABubbleStandsClearOfWhereABarThatSlidAwayComesBack) {
  begin(1008, 6);
  screen->addAt<Shape>({0, 0}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x9AB07A);
  const auto building = screen->addAt<Sprite>({300, 200});
  const auto bar = GameManager::gameBox->add<Sprite>();
  bar->addAt<Bitmap>({420, 0},
                     make<BitmapData>(GameManager::stageWidth - 420, GameManager::stageHeight, false, 0xFF335577));
  MainCityEventManager& city = MainCityEventManager::getInstance();
  MainCityEventManager::follow(*bar, [bar] { bar->setX(GameManager::stageWidth); }, [bar] { bar->setX(0); });
  city.sendEvent(MainCityEventManager::EVENT_MOUSE_MOVE_START);
  guide.registerTargets(*screen, {{building, 1008, 100801, {100, 100}, Left}});
  journey.run("wait 1s");
  const Rect placed = drive::find("\"Visit the library\"").at(0).bounds;

  city.sendEvent(MainCityEventManager::EVENT_MOUSE_MOVE_END);
  journey.run("wait 1s\nshot guide-bubble-bar-home.png");
  const Rect now = drive::find("\"Visit the library\"").at(0).bounds;
  EXPECT_NEAR(now.x, placed.x, 1) << "where it stood while the bar was away";
  EXPECT_NEAR(now.y, placed.y, 1) << "where it stood while the bar was away";
  EXPECT_EQ(drive::bubbleCover(), "");
}

TEST_F(Guide, TheFollowRunSeesABubbleOverAButtonWhosePictureIsItsFace) {
  begin(1008, 6);
  // Buttons on every side, so that no place of the box is clear: each one's picture is its own face, not a cover.
  constexpr double kStepX = 110, kStepY = 60;
  Ref<RSprite> target;
  for (double y = 0; y + 50 <= GameManager::stageHeight; y += kStepY) {
    for (double x = 0; x + 100 <= GameManager::stageWidth; x += kStepX) {
      const auto button = picturedButton(*screen, {x, y});
      if (!target && x >= 400 && y >= 300) target = button;
    }
  }
  guide.registerTargets(*screen, {{target, 1008, 100801, {100, 25}, Left}});
  journey.run("wait 1s\nguided 100801 class:RSprite");
  EXPECT_TRUE(drive::bubbleCover().starts_with("the bubble lies over ")) << drive::bubbleCover();
}

// A bar of a sheet drawn after the bubble's, as the city's buttons down the screen's side over its ground, hides the
// box: the bubble stands on the other side of the arrow, and where both sides lie under bars the follow run sees the
// bar over its text.
TEST_F(Guide, TheBubbleStandsClearOfTheBarsOfALaterSheet) {
  begin(1008, 6);
  screen->addAt<Shape>({0, 0}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x9AB07A);
  // A building's picture, which takes no tap itself: the arrow ends on its middle.
  screen->addAt<Bitmap>({300, 200}, make<BitmapData>(200, 200, false, 0xFF806040));
  const auto building = screen->addAt<Sprite>({300, 200});
  const auto bars = GameManager::gameBox->add<Sprite>();
  const auto opaque = [&](double x) {
    return bars->addAt<Bitmap>({x, 100}, make<BitmapData>(200, 400, false, 0xFF335577));
  };
  // Over the right of the box on the asked side, clear of its middle.
  opaque(540);
  guide.registerTargets(*screen, {{building, 1008, 100801, {100, 100}, Left}});
  journey.run("wait 1s\nguided 100801");
  EXPECT_EQ(drive::bubbleCover(), "");
  EXPECT_LE(drive::find("\"Visit the library\"").at(0).bounds.right(), 400) << "left of the arrow, clear of the bar";
  journey.run("shot guide-bubble-bar.png");

  // Over the other side as well: no place is clear, and the asked one is kept.
  opaque(100);
  journey.run("wait 1s");
  EXPECT_GE(drive::find("\"Visit the library\"").at(0).bounds.x, 400);
  EXPECT_PRED2(contains, drive::bubbleCover(), "lies over the bubble's text \"Visit the library\"");
}

// A long text's box is mostly empty room, and a bubble over some of its words covers little of it: the bubble stands
// clear of the words all the same, and where it cannot, the follow run sees it over them.
TEST_F(Guide, TheBubbleStandsClearOfTheWordsOfALongText) {
  std::string words;
  for (int i = 0; i < 8; ++i) words += "The building holds the masters' books, and each of them teaches one art. ";
  expectClearThenCovered(
      [&](Sprite& right) {
        right.addAt<RSprite>({420, 180})->addLabel({}, words, {.size = 20, .width = 520, .wrap = true});
      },
      420, "TextField", "guide-bubble-words.png");
}

// Words drawn into a picture, as an acupoint's name, are read as a text's: the bubble stands clear of them, and where
// it cannot, the follow run sees it over them. The picture's empty room around them is no text.
TEST_F(Guide, TheBubbleStandsClearOfTheWordsDrawnIntoAPicture) {
  expectClearThenCovered(
      [](Sprite& right) {
        // A plate with four lines of words drawn in.
        auto name = make<BitmapData>(300, 200, false, 0xFF806040);
        name->setWords(
            {{{30, 10, 240, 40}, 9}, {{30, 55, 240, 40}, 9}, {{30, 100, 240, 40}, 9}, {{30, 145, 240, 40}, 9}});
        right.addAt<Bitmap>({400, 180}, name);
      },
      440, "Bitmap", "guide-bubble-picture-words.png");
}

// Counts in drawn digits, as a list's levels, are read as a text's too.
TEST_F(Guide, TheBubbleStandsClearOfDrawnDigits) {
  expectClearThenCovered(
      [](Sprite& right) {
        for (int row = 0; row < 5; ++row) right.addAt<CBmpNumEasy>({400, 170.0 + 45 * row}, 5555555)->setScale(2);
      },
      440, "CBmpNumEasy", "guide-bubble-digits.png");
}

// A close at the screen's top right with a button beside it and words beneath, as a hill's end beside its close and
// its drops below: no place beside the tip is clear, so the box stands past the button, the arrow over it.
TEST_F(Guide, TheBubbleStandsFurtherAlongItsArrowWhereNoPlaceBesideTheTipIsClear) {
  const auto beside = closeWithButtonBeside();
  journey.run("wait 1s\nguided 100801\nshot guide-bubble-further.png");
  EXPECT_EQ(drive::bubbleCover(), "");
  const Rect label = drive::find("\"Visit the library\"").at(0).bounds;
  EXPECT_LE(label.right(), beside->boundsIn(nullptr).x) << "past the button, left of it";
  EXPECT_LE(label.bottom(), 85) << "above the words";
  // Where no place leaves the arrow's way whole, it runs over the button, and the whole arrow's judgement says so.
  EXPECT_PRED2(contains, drive::bubbleCover(true), "the bubble's arrow runs across RSprite")
      << drive::bubbleCover(true);

  // With the button gone, the box stands beside the tip again.
  beside->setVisible(false);
  journey.run("wait 1s");
  EXPECT_GT(drive::find("\"Visit the library\"").at(0).bounds.right(), beside->boundsIn(nullptr).x);
}

// A small target on the ground, its arrow coming down onto its middle from a bubble above it, with room below as well;
// and a holder drawn before the bubble, for what the test lays about it.
Ref<Sprite> pointAtASmallTargetFromAbove(Sprite& screen, GuideManager& guide) {
  screen.addAt<Shape>({0, 0}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x9AB07A);
  const auto around = screen.add<Sprite>();
  const auto target = screen.addAt<RSprite>({440, 300}, true);
  target->addChild(make<Bitmap>(make<BitmapData>(20, 10, false, 0xFF806040)));
  target->on(Mouse::kClick, [] {});
  guide.registerTargets(screen, {{target, 1008, 100801, {10, 5}, Down}});
  return around;
}

const GuidePanel& shownBubble() {
  return static_cast<const GuidePanel&>(*drive::find("class:GuidePanel").at(0).object);
}

// A label whose two words stand either side of the arrow, as a building's name board below its bubble, is cut apart by
// the arrow though no letter lies under it: the whole arrow's judgement sees it, and the bubble then leaves it whole.
TEST_F(Guide, TheBubblesArrowRunsBetweenNoTwoWordsOfALabel) {
  begin(1008, 6);
  const auto around = pointAtASmallTargetFromAbove(*screen, guide);
  journey.run("wait 1s\nguided 100801 clear-arrow");
  const GuidePanel& bubble = shownBubble();
  const Point tip = bubble.localToGlobal(bubble.arrowTip());
  const Rect box = bubble.boxAsFarAsItBobs();
  ASSERT_LT(box.bottom(), tip.y - 25) << "the bubble above its tip";
  // Beneath the box as far as a run that sees it at rest takes it to bob.
  auto board = make<BitmapData>(110, 14);
  board->setWords({{{0, 0, 40, 14}, 3}, {{70, 0, 40, 14}, 5}});
  around->addAt<Bitmap>({tip.x - 55, box.bottom() + 11}, board);
  EXPECT_EQ(drive::bubbleCover(), "") << "no letter's middle lies under the arrow";
  EXPECT_PRED2(contains, drive::bubbleCover(true), "the bubble's arrow lies over the letters of Bitmap");
  journey.run("wait 1s\nguided 100801 clear-arrow\nshot guide-bubble-between-words.png");
  EXPECT_GT(bubble.boxAsFarAsItBobs().y, tip.y) << "below its target, its arrow clear of the board";
}

// A button of a later sheet a few pixels from the box, as the city's story button's ring beside a building's bubble,
// reads as one with it: the whole arrow's judgement sees it touch, and the bubble then slides clear of it.
TEST_F(Guide, TheBubbleKeepsOffTheRingOfAButtonOfALaterSheet) {
  begin(1008, 6);
  pointAtASmallTargetFromAbove(*screen, guide);
  journey.run("wait 1s\nguided 100801 clear-arrow");
  const GuidePanel& bubble = shownBubble();
  const Rect box = bubble.boxAsFarAsItBobs();
  const auto ring = GameManager::gameBox->addAt<RSprite>({box.right() + 3, box.y}, true);
  ring->addChild(make<Bitmap>(make<BitmapData>(60, 60, false, 0xFF335577)));
  ring->on(Mouse::kClick, [] {});
  EXPECT_EQ(drive::bubbleCover(), "") << "nothing lies over the bubble's text";
  EXPECT_PRED2(contains, drive::bubbleCover(true), "the bubble touches Bitmap") << drive::bubbleCover(true);
  journey.run("wait 1s\nguided 100801 clear-arrow\nshot guide-bubble-ring.png");
  EXPECT_FALSE(bubble.boxAsFarAsItBobs().inflated(6).intersects(ring->boundsIn(nullptr))) << "away from the button";
}

// A name on the GPU layer is a picture with its words drawn in, as a city building's label, which takes no tap itself.
// Laid where the box stands, the follow run sees the bubble over it, and the bubble then stands clear of it.
TEST_F(Guide, TheBubbleStandsClearOfTheWordsDrawnIntoAPictureOfTheGpuLayer) {
  begin(1008, 6);
  Sprite& city = Stage::get().gpuRoot();
  auto pixels = make<BitmapData>(156, 38, false, 0xFF8B2A1E);
  pixels->setWords({{{30, 7, 96, 24}, 5}});
  const auto label = city.addAt<Image>({425, 290}, make<Texture>(pixels));
  label->setVisible(false);
  const auto building = control(city, {300, 300});
  guide.registerTargets(*screen, {{building, 1008, 100801, {100, 25}, Left}});
  journey.run("wait 1s\nguided 100801");
  ASSERT_EQ(drive::bubbleCover(), "");
  ASSERT_TRUE(drive::find("\"Visit the library\"").at(0).bounds.intersects(label->boundsIn(nullptr)));
  label->setVisible(true);
  EXPECT_PRED2(contains, drive::bubbleCover(), "the bubble lies over Image");
  journey.run("wait 1s\nshot guide-bubble-gpu-words.png");
  EXPECT_EQ(drive::bubbleCover(), "") << "it stands clear of the label";
  label->dispose();  // The GPU layer stays as a test leaves it.
  building->dispose();
}

// The arrow is narrow, but a letter under it is no longer read: a caption that comes under the arrow of a box that
// stands past a button beside the close, as a second row's Deploy below the first's, is seen so by the follow run, and
// the bubble then leaves the caption whole.
TEST_F(Guide, TheBubblesArrowLiesAcrossNoText) {
  const auto caption = closeWithButtonBeside()->addLabel({10, 0}, "Deploy", {.size = 26});  // Along the arrow.
  caption->setVisible(false);
  journey.run("wait 1s\nguided 100801");
  ASSERT_EQ(drive::bubbleCover(), "") << "past the button, the arrow over it";
  caption->setVisible(true);
  EXPECT_PRED2(contains, drive::bubbleCover(), "the bubble's arrow lies over the letters of TextField");
  journey.run("wait 1s\nshot guide-bubble-arrow-caption.png");
  EXPECT_FALSE(contains(drive::bubbleCover(), "arrow")) << drive::bubbleCover();
}

// A card that takes the tap and holds the bubble, as a boss card whose picture the arrow points at, is no ground that
// the box may cover: with a strip of words above the card, the box fell on the card's face unseen.
TEST_F(Guide, TheFollowRunSeesABubbleOverTheCardThatHoldsIt) {
  begin(1008, 6);
  for (const double y : {90, 150, 210}) {
    auto line = make<BitmapData>(800, 50);
    line->setWords({{{20, 5, 760, 40}, 30}});
    screen->addAt<Bitmap>({100, y}, line);
  }
  const auto card = screen->addAt<RSprite>({300, 300}, true);
  card->on(Mouse::kClick, [] {});
  const auto face = card->addAt<Bitmap>({}, make<BitmapData>(300, 240, false, 0xFF806040));
  guide.registerTargets(*card, {{face, 1008, 100801, {150, 20}, Down}});
  journey.run("wait 1s\nguided 100801\nshot guide-bubble-card.png");
  EXPECT_PRED2(contains, drive::bubbleCover(), "the bubble lies over ") << drive::bubbleCover();
}

// A target that hides itself until the player has earned what it waits for, as the level-up button his experience,
// is reached by the way to earn it: the bubble shows there, not at the way back of the panel over it, and at the
// target once it shows.
TEST_F(Guide, AHiddenTargetIsReachedByTheWayToEarnIt) {
  begin(1026, 19);
  const auto levelUp = control(*screen, {400, 40});
  levelUp->setVisible(false);
  const auto panel = GameManager::GameUILayer->add<Sprite>();
  guide.registerTargets(*screen, {{levelUp, 1026, 102601, {50, 50}, Up}});
  const auto go = control(*panel, {800, 600});
  guide.registerTargets(*panel, {{control(*panel, {900, 0}), 0, GuideSystemData::wayBackPoint, {0, 25}, Right},
                                 {go, 0, GuideSystemData::levelWayPoint, {50, 0}, Down}});
  const auto bubbleBeside = [](const DisplayObject& target) {
    return drive::find("class:GuidePanel").at(0).object->parent() == target.parent();
  };
  journey.run("wait 1s\nguided 102601\nsee \"Go on with the story\"\nsee-no \"Back to the city\"");
  EXPECT_TRUE(bubbleBeside(*go));
  levelUp->setVisible(true);
  journey.run("wait 1s\nsee \"Level up\"");
  EXPECT_TRUE(bubbleBeside(*levelUp));
}

// A way back of the scene is no way for the player while a panel stands over it: its bubble would stand beneath the
// panel, over nothing that he sees. It shows again as the panel closes.
TEST_F(Guide, AWayBackBeneathAnOpenPanelShowsNoBubbleTillThePanelCloses) {
  begin(1026, 19);
  const auto scene = GameManager::GameLayer->add<Sprite>();
  guide.registerTargets(*scene, {{control(*scene, {900, 0}), 0, GuideSystemData::wayBackPoint, {0, 25}, Right}});
  journey.run("wait 1s\nsee \"Back to the city\"");
  const auto panel = GameManager::GameUILayer->add<Sprite>();
  panel->addAt<Shape>({}, Rect(0, 0, GameManager::stageWidth, GameManager::stageHeight), 0x806040);
  guide.check();
  journey.run("wait 1s");
  EXPECT_TRUE(drive::find("class:GuidePanel").empty());
  panel->discard();
  guide.check();
  journey.run("wait 1s\nsee \"Back to the city\"");
}

// The question to leave the game over the city, and a result's window over a screen's close off to its side: the
// bubble goes while the dialog stands, and comes back as soon as it is answered.
TEST_F(Guide, ABubbleStandsNotOverADialogOpenedOverItsTarget) {
  begin(1008, 6);
  const auto building = control(*screen, {420, 300});
  guide.registerTargets(*screen, {{building, 1008, 100801, {50, 25}, Down}});
  journey.run("wait 1s\nsee \"Visit the library\"");

  const Ref<LoadAlert> question = LoadAlert::show("Leave the game?", [] {}, true, [] {});
  journey.run("wait 1s\nsee-no \"Visit the library\"");
  question->close();
  journey.run("wait 1s\nsee \"Visit the library\"");

  building->setPosition({GameManager::stageWidth - 110.0, 10});  // Off the window's sides.
  const auto window = PAlertPanel::showMyPanel("guideTest", make<Sprite>(), 300, 200, {.close = true});
  journey.run("wait 1s\nsee-no \"Visit the library\"");
  // Answered, it hands the taps back as it starts to fade, and the bubble comes back then, not once it has gone.
  window->close();
  journey.run("wait 100ms\nsee \"Visit the library\"");
}

// A tip opened over the lower half of the bubble's words, their tops showing above it, as a privilege's tip over a
// screen's way back: the bubble goes while the tip stands and comes back once it is put away. A tip elsewhere leaves
// it.
TEST_F(Guide, ABubbleStandsNotUnderATipOpenedOverIt) {
  begin(1008, 6);
  const auto building = control(*screen, {420, 300});
  guide.registerTargets(*screen, {{building, 1008, 100801, {50, 25}, Down}});
  journey.run("wait 1s\nsee \"Visit the library\"");
  const DisplayObject* bubble = drive::find("class:GuidePanel").at(0).object;
  const Rect box = drive::find("\"Visit the library\"").at(0).object->boundsIn(GameManager::gameBox);
  ASSERT_FALSE(box.intersects(building->boundsIn(GameManager::gameBox))) << "the words stand off the target";

  const auto aside = make<PTips>(make<Shape>(Rect(0, 0, 80, 40), 0x202020), 80, 40);
  aside->setPosition({box.right() + 20 > GameManager::stageWidth - 90 ? 10.0 : GameManager::stageWidth - 90.0, 0});
  journey.run("wait 1s");
  EXPECT_TRUE(bubble->visible()) << "a tip away from the bubble and its target leaves it";
  aside->close();

  const double half = std::floor(box.height / 2);
  const auto over = make<PTips>(make<Shape>(Rect(0, 0, box.width, half), 0x202020), int(box.width), int(half));
  over->setPosition({box.x, box.y + half});
  journey.run("wait 1s");
  EXPECT_FALSE(bubble->visible());
  over->close();
  journey.run("wait 1s\nsee \"Visit the library\"");
}

// A message that floats while a bubble stands in the middle of the screen, as "Skill equipped." beside the bubble
// that points at the next skill slot, stands clear of the whole bubble, its arrow too.
TEST_F(Guide, AFloatingMessageStandsClearOfTheBubble) {
  begin(1008, 6);
  const Point middle{std::floor(GameManager::stageWidth / 2.0), std::floor(GameManager::stageHeight / 2.0)};
  const auto building = control(*screen, middle + Point{-50, 20});
  guide.registerTargets(*screen, {{building, 1008, 100801, {50, 0}, Down}});
  journey.run("wait 1s\nsee \"Visit the library\"");
  const DisplayObject* bubble = drive::find("class:GuidePanel").at(0).object;
  SFloatTextEff::getInstance().addNormalFloat("Skill equipped.");
  journey.run("wait 300ms\nsee \"Skill equipped.\"");
  const auto message = drive::find("\"Skill equipped.\"").at(0).object;
  EXPECT_FALSE(message->boundsIn(GameManager::gameBox).intersects(bubble->boundsIn(GameManager::gameBox)));
}

TEST_F(Guide, AClipAndMaskedExplanationsRunInTurnAndTheNextGuideIsSaved) {
  begin(1034, 30);
  GuideSystemData::redirect(103404, 2041);
  GuideMaskTxtData::getInstance().regist(control(*screen, {700, 200}), "103403_1");
  GuideMaskTxtData::getInstance().regist(control(*screen, {700, 400}), "103404_1");
  guide.registerTargets(
      *screen, {{nullptr, 1034, 103401}, {nullptr, 1034, 103402}, {nullptr, 1034, 103403}, {nullptr, 1034, 103404}});
  guide.done({103401});
  journey.run(R"(
    wait 1s
    see class:GuideClip
    wait 3.2s                 # The shared clip closes itself.
    tap 500,700               # Too early: it is still fading in.
    wait 2s
    see text:2010340301
    shot guide-mask.png
    tap 500,700
    wait 1.5s
    see text:2010340401
    tap 500,700
    wait 1s
    see-no class:GuideMaskTxt
    sent UserGuideService.setGuide [$uid, 2041]
    sent UserGuideService.setGuide [$uid, 1050]  # The talk is passed over in this language area.
  )");
}

// The daily tasks' Exchange button is wider than the window its table gives: the window opens all of it, and a
// window laid away from its object keeps its own place and size.
TEST_F(Guide, AMaskWindowOpensTheWholeObjectItStartsOn) {
  begin(1034, 30);
  GuideMaskTxtData& masks = GuideMaskTxtData::getInstance();
  const auto exchange = screen->addAt<Shape>({770, 62}, Rect(0, 0, 150, 56), 0x3366AA);
  masks.regist(exchange, "103404_1");
  masks.regist(control(*screen, {0, 0}), "103221_1");
  const Rect button = exchange->boundsIn(GameManager::lodingBox);
  const auto holes = masks.getEmptyRectList(103404);
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_LE(holes[0].x, button.x - 5);
  EXPECT_LE(holes[0].y, button.y - 5);
  EXPECT_GE(holes[0].right(), button.right() + 5);
  EXPECT_GE(holes[0].bottom(), button.bottom() + 5);
  const Point origin = screen->localTo(GameManager::lodingBox);
  EXPECT_EQ(masks.getEmptyRectList(103202), std::vector<Rect>{Rect(430, 65, 380, 190).translated(origin)});
  masks.clearKey("103404_1");
  masks.clearKey("103221_1");
}

TEST_F(Guide, AnExplanationKeepsItsBoxOnTheScreenWhereItsOffsetWouldTakeItOff) {
  begin(2033, 42);
  // The sea map's back button, low on the left: the box is asked for 400 px to its left.
  GuideMaskTxtData::getInstance().regist(control(*screen, {10, 672}), "203311_1");
  GameManager::lodingBox->add<GuideMaskTxt>(203311, [] {});
  journey.run("wait 1s\nsee text:2020331101");
  const Rect box = drive::find("text:2020331101").at(0).bounds;
  EXPECT_GE(box.x, 0);
  EXPECT_LE(box.bottom(), GameManager::windowsHeight);
}

TEST_F(Guide, AClipShowsItsTextsInThePlayersLanguageAndWaitsForATap) {
  begin(3007, 5);
  for (const int point : {300701, 300703, 300704, 300705, 300706, 300707}) {
    guide.registerTargets(*screen, {{nullptr, 3007, point}});
    if (point != 300707) guide.done({point});
  }
  journey.run(R"(
    wait 1s
    see text:2030070701
    shot guide-clip.png
    tap 500,300
    wait 8s
    see-no text:2030070701
    see text:2030070702
    tap 500,300
    wait 1s
  )");
  EXPECT_EQ(guide.curPointID(), 300709);
}

TEST_F(Guide, ATalkPlaysInItsLanguageArea) {
  begin(2041, 35, "area=1");
  journey.run(R"(
    wait 10s
    see text:50002
    shot guide-talk.png
    sent-no UserGuideService.setGuide
    tap 500,300
    wait 1s
    sent UserGuideService.setGuide [$uid, 1050]
  )");
}

// The story button names guide 1013 for point 201301 of guide 2013, which needs level 9: meeting the stage's enemy at
// level 8 took the step, and saved 2013 done, with its bubble never shown.
TEST_F(Guide, APointWaitsForItsOwnGuidesLevelThoughItsRecordNamesAnEarlierGuide) {
  begin(2013, 8);
  const auto button = control(*screen, {100, 100});
  guide.registerTargets(*screen, {{button, 1013, 201301, {50, 0}, Down}});
  guide.done({201301});
  journey.run("wait 1s");
  EXPECT_EQ(guide.curPointID(), 201301);
  // The sample's player holds his next level's experience: the bubble stands at the level-up, not at the point.
  for (const auto& bubble : drive::find("class:GuidePanel")) EXPECT_NE(bubble.object->parent(), screen.get());
  EXPECT_THROW(journey.run("sent UserGuideService.setGuide [$uid, 1014]"), drive::StepFailure);

  UserDataManager::getInstance().level = 9;
  guide.check();
  journey.run("wait 1s\nguided 201301");
  guide.done({201301});
  journey.run("wait 1s\nsent UserGuideService.setGuide [$uid, 1014]");
}

TEST_F(Guide, ALoginJumpsForwardByLevelAndASecondAccountSavesTheSameGuideAgain) {
  begin(10001, 5);
  journey.run("sent UserGuideService.setGuide [$uid, 3007]");
  guide.clearAll();
  UserDataManager::getInstance().guide = 1003;
  guide.start();
  journey.run("wait 1s\nsent UserGuideService.setGuide [$uid, 3007]");

  UserDataManager::getInstance().level = 120;
  guide.jumpLevel();
  journey.run("wait 1s\nsent UserGuideService.setGuide [$uid, 1096]");
  guide.start();
  EXPECT_FALSE(guide.initComplete());
}

}  // namespace

namespace {

// The tool bar's column gives the wandering's point the arrow 5 pixels before the button's left edge, pointing right:
// the arrow reaches past its origin and ends on the button, where the finger lands.
TEST(GuideToolBar, TheWanderingsArrowStandsWhereItsTableSaysAndEndsOnItsButton) {
  drive::Journey journey;
  journey.run("start player=new guide=1030\nwait 2s\nguided 103001");
  const auto& bubble = dynamic_cast<const GuidePanel&>(*drive::find("class:GuidePanel").at(0).object);
  ASSERT_TRUE(bubble.target());
  EXPECT_EQ(bubble.position() - bubble.target()->position(), Point(-5, 35));
  const Point tip = bubble.localToGlobal(bubble.arrowTip());
  const Rect button = drive::find("image:btn_yunyou_").at(0).bounds;
  EXPECT_TRUE(button.contains(tip)) << tip.x << "," << tip.y << " beside " << button.x << "," << button.y;
  journey.run("shot guide-wandering-arrow.png\ncontrols\nlayout");
}

// The arena's "Pick a rival" stands below the first challenge, beside the hint under the cards: at the wide size,
// where it came closest, its box, frame and bob included, stops short of the hint's first letter.
TEST(GuideArena, ThePickBubbleStopsShortOfTheHintUnderTheCards) {
  drive::Journey journey;
  journey.run("start player=new guide=1021 screen=1280x720\nfollow until=102102\nwait 2s\nguided 102102");
  const auto& bubble = dynamic_cast<const GuidePanel&>(*drive::find("class:GuidePanel").at(0).object);
  const auto sights = drive::find("image:new/tips");
  const auto hint = std::find_if(sights.begin(), sights.end(),
                                 [](const auto& sight) { return sight.told().starts_with("Each win brings points"); });
  ASSERT_NE(hint, sights.end());
  double firstLetter = std::numeric_limits<double>::max();
  for (const DrawnWord& word : drawnWordsOf(*hint->object)) {
    for (const Rect& letter : letterBoxes(word))
      firstLetter = std::min(firstLetter, hint->object->globalMatrix().map(letter).x);
  }
  ASSERT_LT(firstLetter, std::numeric_limits<double>::max());
  constexpr double kFrame = 2;  // The box's frame is drawn half outside it.
  EXPECT_LT(bubble.boxAsFarAsItBobs().right() + kFrame, firstLetter);
  journey.run("shot guide-arena-pick-1280x720.png");
}

// The city opens on the celebrities' point with the house off the screen's right edge and carries it in: the box, slid
// onto the screen beside the tip as it came, kept that slide once the house stood still, across the city from it.
TEST(GuideCity, ABubbleCarriedInFromTheEdgeStandsBesideItsTargetOnceThere) {
  drive::Journey journey;
  journey.run("start player=new guide=1020\nwait 5s\nsee \"Visit the celebrities\"");
  const auto& bubble = dynamic_cast<const GuidePanel&>(*drive::find("class:GuidePanel").at(0).object);
  const Point tip = bubble.localToGlobal(bubble.arrowTip());
  const Rect box = bubble.boxAsFarAsItBobs();
  constexpr double kBeside = 60;  // The arrow and its bob between the tip and the box's nearest edge.
  const double apart = std::max({box.x - tip.x, tip.x - box.right(), box.y - tip.y, tip.y - box.bottom(), 0.0});
  EXPECT_LE(apart, kBeside) << "box " << box.x << "," << box.y << " " << box.width << "x" << box.height << ", tip "
                            << tip.x << "," << tip.y;
  journey.run("shot guide-celebrities-carried-in.png\ncontrols\nlayout");
}

}  // namespace
