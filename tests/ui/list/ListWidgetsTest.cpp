// Lists, scrollers, choosers and carousels under a finger.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "platform/data/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/Legibility.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/carousel/NewTitleMoveBoxPanel.h"
#include "ui/carousel/PMoveObjectList.h"
#include "ui/carousel/SImageMoveBox.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/digits/CBmpNum.h"
#include "ui/list/PMoveBoxVerticalPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/scroll/CardPress.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/scroll/PScrollSystemBar.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/scroll/SEaseDrag.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/ticker/FloatEffect.h"
#include "ui/ticker/ScrollMsgBar.h"
#include "ui/ticker/ScrollTextMovie.h"

namespace {

// Old children go first because a page turn or a data update draws the same tile again, and
// captions would pile up. The caption matters as much as the box: the journey steps find a tile by
// its text, as in tap "cell 14.".
void drawTile(RSprite& tile, const std::string& caption, uint32_t color = 0x8A5A2B) {
  tile.disposeChildren();
  tile.graphics().fillRect({0, 0, 92, 92}, color);
  tile.addLabel({4, 30}, caption, {.size = 18});
}

// The full stop after the number keeps captions apart when a step looks for part of a text: "cell
// 1" would also be found in "cell 14.", while "cell 1." is not.
class Cell : public BasicPageRender<int> {
 public:
  // The tag has to match an entry in the dragTypeList of the Slot, or a held cell would find no
  // taker there.
  Cell() { onDragInit("item"); }
  void render() override { drawTile(*this, isNull() ? "empty" : concat("cell ", data(), ".")); }
};

class Box : public BasicMoveBox<int> {
 public:
  Box() { setMouseClick(true); }
  void showData() override { drawTile(*this, isNull() ? "empty" : concat("box ", data(), ".")); }
};

// A box that only holds what it shows, such as an empty cell.
class Plain : public BasicMoveBox<int> {
 public:
  // Both switches go off in the constructor, before the list fills the box, so a test can turn
  // taps on again later and see the difference.
  Plain() {
    setMouseClick(false);
    setOpenDrag(false);
  }
  void showData() override { drawTile(*this, isNull() ? "empty" : concat("plain ", data(), ".")); }
};

// A drop target for the cells of a grid. The cells' numbers start at 1, so a received value of 0
// means that nothing was dropped.
class Slot : public RUIComponent {
 public:
  Slot() {
    drawTile(*this, "slot", 0x225522);
    dragTypeList = {"item"};
    setReceiveDrag(true);
  }
  // The payload must hold exactly an int, as a Cell's data does; std::any_cast throws on any other
  // type.
  void receivedDragData(const std::string&, const std::any& data) override { received = std::any_cast<int>(data); }
  int received = 0;
};

// Counts from 1, so numbers(14) is 1 to 14 and the box at index 3 shows 4. A count of 0 gives an
// empty list.
std::vector<int> numbers(int count) {
  std::vector<int> all(count);
  std::iota(all.begin(), all.end(), 1);
  return all;
}

Ref<Sprite> tall(double height) {
  const auto content = make<Sprite>();
  content->graphics().fillRect({0, 0, 200, height}, 0x445566);
  return content;
}

// Starts the game as far as its toolkit, then lays an opaque screen over the game box for the
// widgets. The journey is declared before the screen, so it is destroyed after it.
class Lists : public testing::Test {
 protected:
  void SetUp() override {
    journey.run("start until=toolkit");
    screen = GameManager::gameBox->add<RSprite>(true);
    screen->graphics().fillRect({0, 0, 1024, 768}, 0xD8C8A0);
  }
  // Three columns by two rows at a pitch of 100 fill the 300 by 200 window, which makes six cells
  // a page. Each tile is 92 wide, which leaves 8 px between neighbours.
  auto addGrid() { return screen->addAt<RPageMovePanel<Cell>>({100, 100}, PageLayout{3, 2, {100, 100}, {300, 200}}); }

  drive::Journey journey;
  Ref<RSprite> screen;
};

// Fourteen numbers make three pages: 1 to 6, 7 to 12, then 13 and 14. The swipes run in order,
// each from the page that the one before left.
TEST_F(Lists, ASwipeTurnsThePageWithoutTappingAndAHoldDragsACell) {
  const auto grid = addGrid();
  const auto slot = screen->addAt<Slot>({600, 100});
  std::vector<int> tapped;
  grid->onTap = [&](Cell& cell) { tapped.push_back(cell.data()); };
  grid->setData(numbers(14));

  // A quick swipe of 50 px in 200 ms leaves page 1 standing and one of 51 px turns it. A slow one
  // of 600 ms needs more: 140 px stays on page 2, 160 px goes on to page 3.
  const std::pair<std::string, int> swipes[] = {{"380,150 330,150 200ms", 1},
                                                {"380,150 329,150 200ms", 2},
                                                {"390,150 250,150 600ms", 2},
                                                {"390,150 230,150 600ms", 3}};
  for (const auto& [swipe, page] : swipes) {
    journey.run("drag " + swipe + "\nwait 1s");
    EXPECT_EQ(grid->page(), page) << swipe;
  }
  // The exact list also shows that none of the four swipes was taken for a tap, since any cell
  // they tapped would stand before 14.
  journey.run("see-no \"cell 12.\"\ntap \"cell 14.\"");
  EXPECT_EQ(tapped, std::vector{14});

  // The first cell of page 3 holds 13 and covers 100 to 192 both ways. Holding still for 400 ms
  // lifts it, and the release at 640,140 falls inside the slot, which begins at 600,100.
  Stage::get().pointerPressed({150, 150});
  journey.run("wait 400ms");
  Stage::get().pointerReleased({640, 140});
  EXPECT_EQ(slot->received, 13);
}

// A card takes a tap that travelled 20 px, a grid's cell only one of less; a list dragged along one axis counts only
// the travel along it.
TEST_F(Lists, APressTapsUntilItTravelsAlongTheListAsFarAsADrag) {
  const auto grid = addGrid();  // Turns its pages sideways.
  int taps[3] = {};
  grid->onTap = [&](Cell&) { ++taps[0]; };
  // Six items are a single page, so a sideways drag has no other page to go to and the same cell
  // lies under the press in each round.
  grid->setData(numbers(6));
  // Middles of the three 92 px tiles. Taking 46 off each way gives the corner: 646,446 puts the
  // first card at 600,400.
  const Point middles[] = {{146, 146}, {646, 446}, {846, 446}};
  for (const int i : {1, 2}) {
    const auto card = screen->addAt<RSprite>(middles[i] - Point(46, 46), true);
    drawTile(*card, "card");
    // Without an axis a card heeds travel in both directions; with the vertical axis it ignores
    // sideways travel, as a card in a vertical list must.
    bindCardPress(*card, {}, [&taps, i] { ++taps[i]; }, i == 2 ? std::optional(Axis::vertical()) : std::nullopt);
  }

  // Whether the grid, a card in no list and a card in a vertical list take the press as a tap.
  const std::pair<Point, std::array<bool, 3>> moves[] = {
      {{0, 0}, {true, true, true}},      {{19, -19}, {true, true, true}}, {{20, 0}, {false, true, true}},
      {{0, 20}, {true, true, true}},     {{21, 0}, {false, false, true}}, {{0, 21}, {true, false, false}},
      {{-25, 25}, {false, false, false}}};
  // The limit is over 20 px for a card and already 20 px for the grid. Travel is measured along
  // each axis, not as the crow flies: 19,-19 is nearly 27 px in a straight line and still taps the
  // card that has no axis.
  for (const auto& [move, expected] : moves) {
    for (int i = 0; i < 3; ++i) {
      // The counters run on through all the moves, so only the difference tells what this press
      // did.
      const int before = taps[i];
      Stage::get().pointerPressed(middles[i]);
      Stage::get().pointerMoved(middles[i] + move);
      Stage::get().pointerReleased(middles[i] + move);
      journey.run("wait 1s");
      EXPECT_EQ(taps[i] - before, expected[i] ? 1 : 0) << "target " << i << ", " << move.x << "," << move.y;
    }
  }
}

TEST_F(Lists, ALinkOnACardIsFollowedOnATapButNotAfterADragAlongTheList) {
  const auto name = screen->addLabel({300, 300}, "<a href='event:42'>Grey Heron of the Jade Peak</a>", {.links = true});
  std::vector<std::string> followed;
  bindLinkTap(*name, [&](const std::string& target) { followed.push_back(target); }, Axis::horizontal());
  // The label's width depends on its text, so the point is worked out from the laid-out label and
  // surely lies on the link.
  const Point middle{name->x() + name->width() / 2, name->y() + name->height() / 2};
  // Only sideways travel counts here: 20 px still follows the link and 21 px does not, while 8 px
  // downwards makes no difference. The handler gets "42", the target without its "event:" prefix.
  const std::pair<Point, bool> moves[] = {
      {{0, 0}, true}, {{20, 0}, true}, {{0, 8}, true}, {{21, 0}, false}, {{-30, 0}, false}};
  for (const auto& [move, follows] : moves) {
    followed.clear();
    Stage::get().pointerPressed(middle);
    Stage::get().pointerMoved(middle + move);
    Stage::get().pointerReleased(middle + move);
    journey.run("wait 1s");
    EXPECT_EQ(followed, follows ? std::vector<std::string>{"42"} : std::vector<std::string>{})
        << move.x << "," << move.y;
  }
}

// Starts from 1 to 6 and updates to 1 and 3 to 13. The number itself is the key, so cells whose
// number stays keep their place, and 7, the first newcomer, takes the place that 2 left.
TEST_F(Lists, AKeyedUpdateKeepsCellsAndAddsJustThePagesNeeded) {
  for (const bool fills : {false, true}) {
    const auto grid = addGrid();
    grid->autoComple = fills;
    grid->setData(numbers(6));
    const auto third = grid->getBox(3);
    std::vector<int> next = numbers(13);
    std::erase(next, 2);
    grid->dataUpdate(next, std::identity());

    EXPECT_EQ(grid->getBox(3), third);
    // Twelve items fill two pages of six exactly, so the outcome has to be the same with
    // autoComple off and on.
    EXPECT_EQ(grid->maxPage(), 2);
    std::vector<int> shown;
    for (const auto& cell : grid->getAllItem()) shown.push_back(cell->data());
    EXPECT_EQ(shown, (std::vector{1, 7, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}));
  }
}

// The strip rests at 59, not at 0, so every position here is 59 less the distance scrolled.
TEST_F(Lists, ASlidingListFlingsStepsAndBringsItsSelectionIntoView) {
  const auto list = screen->addAt<PMoveBoxPanel<Box>>({0, 100}, SlidingLayout{{100, 100}, 3});
  int changes = 0;
  screen->listen(list, SlidingList::EVENT_BOX_CHANGE, [&] { ++changes; });
  list->setData(numbers(10));
  EXPECT_FALSE(list->btnPrev()->enabled());

  journey.run("wait 1s\ndrag 340,150 220,150\nwait 1.1s");
  // The drag covers 120 px and the strip glides on by half as much again: 59 - 120 - 60 = -121.
  EXPECT_EQ(list->strip()->x(), -121);
  EXPECT_EQ(list->curBoxData(), 1) << "a drag selects nothing";
  journey.run("tap \"box 4.\"\ntap \"box 4.\"\ntap image:btn_arrow[1]\nwait 1s");
  // The arrow moves one box of 100 on from where the drag left the strip, without first squaring
  // it to a box.
  EXPECT_EQ(list->strip()->x(), -221);
  EXPECT_EQ(changes, 2);
  list->setIndex(9);
  journey.run("wait 1s");
  // Ten boxes less the three in view leave 700 px to scroll, and 59 - 700 = -641 is the end, where
  // the next arrow goes dead.
  EXPECT_EQ(list->strip()->x(), -641);
  EXPECT_FALSE(list->btnNext()->enabled());

  const auto column = screen->addAt<PMoveBoxVerticalPanel<Box>>({600, 0}, SlidingLayout{{100, 120}, 3, 22}, true);
  column->setData(numbers(2));
  // A box and its gap take 120 + 22 = 142 px. Two boxes in a window for three leave 142 px over,
  // and half of that, 71, goes above them to centre them.
  EXPECT_EQ(column->strip()->y(), 59 + 71);
  column->setData(numbers(9));
  journey.run("drag 650,400 650,330 900ms\nwait 1.1s\nshot lists.png");
  // The glide of half the travel holds for a slow drag too: 70 px of finger and 35 px of glide
  // make 105.
  EXPECT_EQ(column->strip()->y(), 59 - 105);
}

// On the desktop a notch of the wheel turns a grid's page as a swipe does, and steps a sliding list as an arrow does,
// each no further than its end.
TEST_F(Lists, TheWheelTurnsAGridsPagesAndStepsASlidingList) {
  const auto grid = addGrid();
  grid->setData(numbers(14));
  Stage& stage = Stage::get();
  // A negative turn goes forward. The third one finds page 3 to be the last and stays there, and a
  // single turn of 2 notches goes back one page, not two.
  for (const auto& [notches, page] : {std::pair(-1.0, 2), std::pair(-1.0, 3), std::pair(-1.0, 3), std::pair(2.0, 2)}) {
    stage.wheelTurned({150, 150}, notches);
    journey.run("wait 1s");
    EXPECT_EQ(grid->page(), page) << notches;
  }

  const auto list = screen->addAt<PMoveBoxPanel<Box>>({0, 400}, SlidingLayout{{100, 100}, 3});
  list->setData(numbers(5));
  journey.run("wait 1s");
  // Taken once the list has settled, because its resting place is not 0 and the steps are measured
  // from it.
  const double start = list->strip()->x();
  stage.wheelTurned({150, 450}, -1);
  journey.run("wait 1s");
  EXPECT_EQ(list->strip()->x(), start - 100);
  // Two steps back from one step forward would pass the start by 100 px, so the second must do
  // nothing.
  stage.wheelTurned({150, 450}, 1);
  stage.wheelTurned({150, 450}, 1);
  journey.run("wait 1s");
  EXPECT_EQ(list->strip()->x(), start);
}

// A box that takes neither taps nor holds listens for nothing, so it poses as no control, and the list still drags
// under it; switched on, it takes taps again.
TEST_F(Lists, ABoxThatTakesNoTapListensForNothingAndTheListDragsUnderIt) {
  const auto list = screen->addAt<PMoveBoxPanel<Plain>>({0, 100}, SlidingLayout{{100, 100}, 3});
  list->setData(numbers(10));
  // The index counts from 0, so this is the box captioned "plain 4." that is tapped below.
  const Ref<Plain> box = list->getBoxFromIndex(3);
  const auto listens = [](const Object& object) {
    return object.hasListener(Mouse::kDown.name) || object.hasListener(Mouse::kClick.name);
  };
  EXPECT_FALSE(listens(*box));

  journey.run("wait 1s\ndrag 340,150 220,150\nwait 1.1s");
  // The same drag on boxes that do take taps ends at -121 as well, so the list behaves alike over
  // both kinds.
  EXPECT_EQ(list->strip()->x(), -121);
  journey.run("tap \"plain 4.\"");
  EXPECT_FALSE(box->select());

  box->setMouseClick(true);
  EXPECT_TRUE(listens(*box));
  journey.run("tap \"plain 4.\"");
  EXPECT_TRUE(box->select());
}

TEST_F(Lists, AScrollerThatFillsItsGapsTakesAPressBetweenRowsAddedAfterIt) {
  const auto rows = make<Sprite>();
  // The rows are still empty when the scroller takes them. They come 100 px apart and 90 px high,
  // so 195 lies in the gap between the second row, which ends at 190, and the third, which starts
  // at 200.
  const auto scroller = screen->add<RVScrollBar>(0, 0, 200, 300, rows, true);
  for (int i = 0; i < 10; ++i)
    rows->addAt<RSprite>({0, i * 100.0}, true)->graphics().fillRect({0, 0, 200, 90}, 0x445566);
  journey.run("drag 100,195 100,95\nwait 1s");
  EXPECT_LT(scroller->getDisplayObjectY(), -50) << "a press in the gap between two rows drags the list";
}

TEST_F(Lists, EachScrollerGlidesByItsOwnRuleAndSettlesInRange) {
  const auto plain = screen->add<RVScrollBar>(0, 0, 200, 500, tall(1000));
  journey.run("drag 100,400 100,300\nwait 1s");
  // This scroller glides as far again as the finger went: 100 px of drag end at -200. The drag
  // back of 300 px would overshoot the top, so it settles at 0.
  EXPECT_EQ(plain->getDisplayObjectY(), -200);
  journey.run("drag 100,100 100,400\nwait 1s");
  EXPECT_EQ(plain->getDisplayObjectY(), 0);

  const auto gliding = screen->addAt<SVSimpleScroll>({250, 0}, 200, 500, tall(1000), 1000, true);
  journey.run("drag 300,400 300,300 200ms\nwait 3s");
  // Comes to 216: the 100 px of the drag and 116 px of glide after it.
  EXPECT_EQ(gliding->scrollPosition(), 100 + 12 * 10 - 4);

  // Of the ten items only eight are children at a time, both at the top and at the end. The end is
  // -500, as 1000 px of items stand in a window of 500. The bar shows while the content moves and
  // goes once it has rested.
  const auto content = make<PScrollContainer>(200, 500);
  for (int i = 0; i < 10; ++i) content->addItem(tall(100), {0, i * 100});
  content->render();
  screen->add<PScrollSystemBar>(500, 0, 200, 500, content)->showScrollBar(500);
  EXPECT_EQ(content->numChildren(), 8);
  journey.run(
      "drag 600,450 600,50\nwait 1s\nsee class:PScrollBar\ndrag 600,450 600,250\nwait 2s\nsee-no class:PScrollBar");
  EXPECT_EQ(content->y(), -500);
  EXPECT_EQ(content->numChildren(), 8);

  // Content smaller than its window has one resting place. Here it is the middle, (500 - 300) / 2
  // = 100, and a drag of 200 px springs back to it.
  const auto small = screen->add<PScroll>(750, 0, 200, 500, tall(300), nullptr, PScroll::AUTO_TOP_CENTER);
  journey.run("drag 800,200 800,400\nwait 1s");
  EXPECT_EQ(small->getDisplay()->y(), 100);
}

TEST_F(Lists, AMapEasesAfterTheFingerWithinItsBoundAndIgnoresItDuringAForcedMove) {
  const auto map = screen->add<Shape>(Rect(0, 0, 3000, 768));
  // The rectangle bounds the map's position, not its size: x may run from -1000 to 0 and y is held
  // at 0. That is why the 50 px downwards in the first drag leave no trace.
  const auto drag = make<SEaseDrag>(map, Rect(-1000, 0, 1000, 0));
  journey.run("drag 600,300 500,350 200ms\nwait 3s");
  EXPECT_EQ(map->position(), Point(-100 - 18 * 10, 0));
  journey.run("tap 600,300\nwait 1s");
  EXPECT_EQ(map->x(), -280) << "a tap does not repeat the last fling";
  // The target of -5000 is cut to the bound of -1000. The drag to the right during the move would
  // carry the map back towards 0 if it were heeded.
  drag->locationTo(-5000, 0, true);
  journey.run("drag 100,300 600,300 200ms\nwait 3s");
  EXPECT_EQ(map->x(), -1000);
}

// The chooser starts at 1, its lowest value, so a tap on the left arrow only brings up a message.
// The footer and the bar know nothing of the chooser and follow through its callback alone.
TEST_F(Lists, AHeldChooserAcceleratesAndABarFollows) {
  const auto footer = screen->add<LfRtBotPanel>(LfRtBotPanel::kGold, 100, 220);
  const auto bar = screen->add<ProgressBarRed>(100, 340, true, "assets/images/img/icon_gold_small.png");
  screen->add<LfRtCancelOk>(680, 560);
  std::vector<double> values;
  screen->addAt<LfRtSeletPanel>({100, 100}, 1, 20.7, [&](double value) {
    values.push_back(value);
    footer->updateNum(value * 10, 150 - value * 10);
    bar->update(value, 20);
  });
  journey.run("wait 1s\ntap image:btn_arrow[0]\nwait 300ms\nsee text:60021\nhold image:btn_arrow[1] 650ms\nwait 3s");
  // While the arrow is held each step is one larger than the last: 1 to 2, 4, 7, 11 and 16. The 3
  // s wait after the release would catch a repeat that went on running.
  EXPECT_EQ(values, (std::vector<double>{2, 4, 7, 11, 16}));
  journey.run(
      "see \"16/20\"\nshot chooser.png\nsee-no image:dingji\ntap image:btn_max\nwait 1s\nsee image:dingji\nsee-no "
      "text:60020");
  // The upper limit of 20.7 loses its fraction, so Max stops at 20.
  EXPECT_EQ(values.back(), 20);
  // At the highest value Max changes nothing and says so, as the right arrow does there.
  journey.run(
      "tap image:btn_max\nwait 300ms\nsee text:60020\nwait 4s\ntap image:btn_arrow[1]\nwait 300ms\nsee text:60020");
  // Five values from the hold and one from Max. The taps refused at either end did not reach the
  // callback.
  EXPECT_EQ(values.size(), 6u);
}

TEST_F(Lists, AGoldFootersPlusStandsJustClearOfWhatIsLeft) {
  const auto footer = screen->add<LfRtBotPanel>(LfRtBotPanel::kGold, 100, 220);
  footer->updateNum(100, 49900);  // Before the digits' pictures have come.
  journey.run("wait 1s");
  const auto plus = legibility::pictures(*footer, "btn_add");
  ASSERT_EQ(plus.size(), 1u);
  // One digit, five digits, a fraction and a negative number differ in width, so a plus at a fixed
  // place would miss the limits for some of them.
  for (const double left : {49900.0, 0.0, 1234567.5, -20.0}) {
    footer->updateNum(100, left);
    const CBmpNum* digits = nullptr;
    for (const auto& child : footer->children()) {
      const auto* number = dynamic_cast<const CBmpNum*>(child.get());
      // The footer has more than one number among its children; the one wanted is told by its y
      // above 0.
      if (number && number->y() > 0) digits = number;
    }
    ASSERT_NE(digits, nullptr);
    const double gap = plus[0]->designBounds().x - digits->designBounds().right();
    EXPECT_GT(gap, 2) << left;
    EXPECT_LT(gap, 22) << left << ": within a cell";
  }
}

// Three kinds of carousel in turn. Indexes count from 0, so "hero 4" is 3, and the swipe after it
// goes round the end to 0.
TEST_F(Lists, CarouselsTurnByTapSwipeAndTimer) {
  std::vector<int> selections;
  const auto wheel = screen->addAt<SImageMoveBox>({512, 100}, 300, 60, [&](int index) { selections.push_back(index); });
  std::vector<Ref<SBasicImageBox>> items;
  for (const int i : numbers(4)) drawTile(*items.emplace_back(make<SBasicImageBox>()), concat("hero ", i));
  wheel->setItems(items);
  journey.run("tap \"hero 4\"\nwait 2s\ndrag \"hero 4\" 250,200\nwait 2s");
  EXPECT_EQ(selections, (std::vector{3, 0}));
  EXPECT_NEAR(items[0]->x(), 0, 4);

  const auto titles = screen->addAt<NewTitleMoveBoxPanel>({80, 300}, Size(850, 80), Size(250, 80));
  titles->setDataList({{1, 10}, {1, 20}, {1, 30}, {1, 40}, {1, 50}, {1, 60}}, nullptr);
  journey.run("wait 1s\ntap class:NewTitleMoveItem[2]\nwait 1s");
  // The chosen tile comes to the middle of the strip: (850 - 250) / 2 = 300.
  EXPECT_EQ(titles->selectBox()->localTo(titles).x, 300);
  // The next strip stands at the same place, so this one is hidden until that one has been
  // checked.
  titles->setVisible(false);

  // Pinned to its end before its tiles' frames are in, a strip still ends at the viewport's right edge.
  const auto pinned = screen->addAt<NewTitleMoveBoxPanel>({80, 300}, Size(850, 80), Size(250, 80));
  pinned->setDataList({{1, 1}, {1, 30}, {1, 50}, {1, 70}}, nullptr);
  pinned->setSelectedIndex(2);
  journey.run("wait 1s");
  // Centred, the tile would stand at 300 and leave a space at the end. It stands at 449 instead:
  // its own 250 px, a gap of 1 px and a last tile of 150 px then reach exactly to 850.
  EXPECT_EQ(pinned->selectBox()->localTo(pinned).x, 850 - 150 - 1 - 250);
  pinned->removeFromParent();
  titles->setVisible(true);

  const auto pages =
      screen->addAt<PMoveObjectList>({400, 450}, std::vector<Ref<DisplayObject>>{tall(150), tall(150), tall(150)},
                                     PMoveObjectList::Options{.pageWidth = 200, .window = {200, 150}, .isYoyo = true});
  pages->startAutoPlay();
  journey.run("wait 3s\ndrag 550,500 500,500\nwait 1s\nshot carousels.png");
  std::vector<int> seen;
  // The wait runs after each reading, so the first index is the one that the drag left, and each
  // later one is a single automatic turn further on. With isYoyo the pages go back from the last
  // one, 2 to 1 to 0, and do not jump to the first.
  for (int i = 0; i < 5; ++i, journey.run("wait 6s")) seen.push_back(pages->index());
  EXPECT_EQ(seen, (std::vector{1, 2, 1, 0, 1}));
}

TEST_F(Lists, ATickerRunsItsTextsInTurnWhileAnIconFlies) {
  const auto ticker = screen->addAt<ScrollMsgBar>({150, 50});
  int overs = 0;
  bool landed = false;
  // Heard on the screen, an ancestor of the ticker. Two texts bring the event once, not once each.
  screen->on(ScrollTextMovie::EVENT_TEXT_OVER, [&] { ++overs; });
  ticker->addText("The first piece of news");
  ticker->addText("The second");
  FloatEffect::showFloadEffect({.to = {790, 355}, .onEnd = [&] { landed = true; }});
  journey.run(
      "wait 2s\nsee \"first\"\nsee-no \"second\"\nsee image:img_assets_effect\nwait 5s\nsee \"second\"\nwait "
      "12s\nsee-no class:ScrollMsgBar");
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(landed);
}

}  // namespace
