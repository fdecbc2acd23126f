/*
 * Drives tips by scripted taps, drags, holds and waits on a 1024 by 768 screen and checks which
 * texts can be seen afterwards. Two kinds are covered: tips that an RSprite opens through
 * setTipsFun or setTipsData, and the older bindings made through CTips. Small helper classes build
 * panels and icons of known size, so positions can be worked out by hand. Handlers leave words
 * through note, and took hands back those gathered since its last call, which shows where a tap
 * went and in what order.
 */
#include "core/GameManager.h"
#include "drive/Screen.h"
#include "platform/data/Strings.h"
#include "platform/display/Graphics.h"
#include "support/Legibility.h"
#include "support/ToolkitTest.h"
#include "ui/button/CommonButtons.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/tips/BasicTips.h"
#include "ui/tips/CTips.h"
#include "ui/tips/CommonTipsData.h"
#include "ui/tips/PTips.h"
#include "ui/tips/RTips.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsColumn.h"
#include "ui/tips/TipsElementsTools.h"
#include "ui/tips/TipsManager.h"

namespace {

// As many numbered lines as its record says.
class Lines : public TipsElements {
 public:
  // Clears the old lines first, so a repeated update replaces them. Lines start 30 apart, which
  // makes the height follow from the number: 20 lines begin at 0 and end past 570.
  void update(const TipsRecord& data) override {
    disposeChildren();
    for (int line = 0; line < data.value().toInt(); ++line) addLabel({0, 30 * line}, concat("Line ", line + 1, "."));
  }
};

struct LinesTips : BasicTips {
  LinesTips() {
    const auto body = addScrollingBody();
    body->append<TipsLine>(0, 0, 380);
    body->append<Lines>();
  }
};

class TipsTest : public ToolkitTest {
 protected:
  // The icon covers 80 by 80 from the given point and takes the pointer. With lines left at 0 it
  // has no tip, and the test binds one itself.
  Ref<RSprite> addIcon(Point at, int lines = 0) {
    const auto icon = screen().addAt<RSprite>(at, true);
    icon->graphics().fillRect({0, 0, 80, 80}, 0x806040);
    // Captures the number by value, because the factory runs at a later tap, when this call has
    // long returned.
    if (lines > 0) icon->setTipsFun([lines] { return BasicTips::open<LinesTips>(Value(lines)); });
    return icon;
  }
};

TEST_F(TipsTest, ATapOpensAPanelInsideTheScreenAndATapOutsideClosesIt) {
  const auto icon = addIcon({900, 680}, 3);
  // The drag of 21 pixels starts on the icon and must open nothing; the tap at the same place then
  // does.
  run("drag 910,690 931,690\nsee-no \"Line 1.\"\ntap 910,690\nwait 1s\nsee \"Line 3.\"");
  const Weak<BasicTips> panel = TipsManager::getInstance().getTips();
  // Whole on the screen, its frame the tips' margin inside the corner.
  EXPECT_EQ(panel->bounds().right(), 1024 - TipsElementsTools::TIPS_GAME_PADDING);
  EXPECT_NEAR(panel->bounds().bottom(), 768 - TipsElementsTools::TIPS_GAME_PADDING, 1);
  // A closed panel is kept for about a minute. Reopened after 59 seconds it is in use again, so it
  // is still there 2 seconds later, although 61 have passed since it closed.
  run("tap \"Line 2.\"\nsee \"Line 2.\"\ntap 100,100\nsee-no \"Line 2.\"\nwait 59s\ntap 910,690\nwait 2s");
  EXPECT_FALSE(panel->isDisposed());

  // Closed and left alone beyond the minute, the panel is disposed; the next tap has to bring up a
  // tip all the same.
  run("tap image:tips_close\nwait 61s");
  EXPECT_TRUE(panel->isDisposed());
  run("tap 910,690\nsee \"Line 3.\"\nwait 1s\ntap 100,100");
  icon->setOpenTips(false);
  run("tap 910,690\nsee-no \"Line 3.\"");
}

TEST_F(TipsTest, ATallPanelScrollsAndItsBlocksShareTheRoom) {
  addIcon({100, 100}, 40);
  // Forty lines need about 1200 pixels, more than the screen has, so the last one comes into sight
  // after dragging the body up by 600.
  run("tap 110,110\nwait 1s\nsee-no \"Line 40.\"\ndrag 200,700 200,100\nwait 600ms\nsee \"Line 40.\"\nshot tips.png");
  // Full height leaves 30 of the screen's 768 pixels free.
  EXPECT_EQ(TipsManager::getInstance().getTips()->height(), 738);
  // The bar runs beside the lines, which keep the column's whole width, and inside the panel's frame.
  run("drag 200,400 200,380");
  const auto bar = drive::find("class:PScrollBar");
  ASSERT_EQ(bar.size(), 1U);
  const Rect onPanel = bar[0].object->boundsIn(TipsManager::getInstance().getTips());
  EXPECT_GE(onPanel.x, TipsElementsTools::TIPS_BG_PADDING + TipsElementsTools::ELEMENTS_WIDTH);
  EXPECT_LE(onPanel.right(), TipsElementsTools::ELEMENTS_WIDTH + 2 * TipsElementsTools::TIPS_BG_PADDING - 3);

  const auto background = make<TipsBgContainer>();
  background->append<TipsLine>(0, 0, 380, 101);
  const auto first = background->append<TipsContainerScalabel>();
  const auto second = background->append<TipsContainerScalabel>();
  first->append<Lines>();
  second->append<Lines>();
  background->update(Value(20));
  // Both blocks want about 600. From 738 go the line of 101 and four gaps of 10, leaving 597; half
  // of that, rounded down, is 298 for each.
  EXPECT_EQ(first->getCurrentHeight(), 298);
  EXPECT_EQ(second->y(), 10 + 101 + 10 + 298 + 10);
}

struct Offer : RTipsData {
  explicit Offer(Action onOk) : onOk(std::move(onOk)) {}
  // Passes a copy of onOk to the button, so building the content again still finds the action. The
  // cancel button is given none.
  void update() override {
    RTipsData::update();
    addTF("Wintermoon Sabre", 0, 0, COLOR_TXT_YELLOW, 24, false, true);
    addLine(0);
    addTF("A blade that keeps the cold of the northern peaks.", 10, 0, COLOR_TXT_WHITE, 24, true);
    addBtnList({{CommonButtons::ok(), onOk}, {CommonButtons::cancel()}});
  }
  Action onOk;
};

TEST_F(TipsTest, ADescribedTipWithButtonsClosesOnlyOnATapOutside) {
  const auto icon = addIcon({100, 100});
  icon->setTipsData(make<Offer>(note("ok")));
  icon->setOpenTips(true);
  icon->isClickTipsCut = false;
  // Listens once, so however many taps reach the screen, a single word is noted.
  screen().listen(screen(), Mouse::kClick, note("passed"), {.once = true});
  run("tap 110,110\nwait 200ms\nshot described.png");
  // The tap that opens the tip leaves no note.
  EXPECT_EQ(took(), "");
  run("tap \"Sabre\"\ntap image:btn_ok\nsee \"Sabre\"\ntap 900,700\nsee-no \"Sabre\"");
  // Tapping the text and then the button kept the tip open. The word from the screen comes before
  // the button's, and the closing tap adds nothing.
  EXPECT_EQ(took(), "passed ok");
}

// An icon as the screens build one: a container that ignores the pointer, with a picture and a count, bound to a
// described tip.
Ref<RSprite> addPrize(Sprite& parent, Point at, const std::string& name) {
  const auto icon = parent.addAt<RSprite>(at);
  icon->graphics().fillRect({0, 0, 80, 80}, 0x806040);
  // Covers 10 to 50 of the icon's 80 pixels, leaving a rim where a tap meets the container alone.
  icon->addAt<RSprite>({10, 10}, true)->graphics().fillRect({0, 0, 40, 40}, 0x40A060);
  icon->addLabel({50, 50}, "12", {.size = 20});
  icon->setTipsData(make<CommonTipsData>(name));
  icon->setOpenTips(true);
  return icon;
}

TEST_F(TipsTest, ATapOrHoldOnABoundContainerOrWhatItShowsOpensItsTipAndADragDoesNot) {
  const auto cell = screen().addAt<RSprite>({300, 300}, true);
  cell->graphics().fillRect({0, 0, 200, 200}, 0x604020);
  cell->on(Mouse::kClick, note("cell"));
  const auto icon = addPrize(*cell, {0, 0}, "Jade Charm");
  // The icon starts at 300,300: 305 falls on its rim, 325 and 340 on its picture.
  const std::pair<const char*, const char*> gestures[] = {{"tap 305,305", "the container"},
                                                          {"tap 325,325", "its picture"},
                                                          {"tap \"12\"", "its count"},
                                                          {"hold 340,340 800ms", "a hold"}};
  // Whether or not the icon lets its children take input.
  for (const bool childrenTakeInput : {false, true}) {
    icon->setMouseChildren(childrenTakeInput);
    for (const auto& [gesture, what] : gestures) {
      SCOPED_TRACE(concat(what, childrenTakeInput ? ", children taking input" : ""));
      // A failed step in the script throws; caught here, it is reported under its trace and the
      // other gestures still run.
      EXPECT_NO_THROW(
          run(std::string(gesture) + "\nwait 200ms\nsee \"Jade Charm\"\ntap 100,100\nsee-no \"Jade Charm\""));
      EXPECT_EQ(took(), "cell");  // The tap goes on to the cell.
    }
    EXPECT_NO_THROW(run("drag 340,340 370,340\nwait 200ms\nsee-no \"Jade Charm\""));
    // Throws away whatever the drag noted, so the next check starts from nothing.
    took();
  }

  // A button on the icon keeps its taps, and a nearer tip opens alone.
  const auto button = icon->addAt<RSprite>({60, 0}, true);
  button->graphics().fillRect({0, 0, 20, 20}, 0xC03030);
  button->on(Mouse::kClick, note("button"));
  const auto seal = icon->addAt<RSprite>({0, 60});
  seal->graphics().fillRect({0, 0, 20, 20}, 0x3030C0);
  seal->setTipsData(make<CommonTipsData>("Temple seal"));
  seal->setOpenTips(true);
  run("tap 370,310\nwait 200ms\nsee-no \"Jade Charm\"\ntap 310,370\nwait 200ms\nsee \"Temple seal\"\nsee-no \"Jade "
      "Charm\"");
  // The first tap gives button and cell and opens no tip; the second, on the seal, gives cell. The
  // seal's tip hides nothing from the cell.
  EXPECT_EQ(took(), "button cell cell");
  run("tap 100,100");

  // A disposed icon's binding goes with it, and what its factory held is freed.
  const auto other = addPrize(*cell, {100, 100}, "");
  Weak<RTipsData> held;
  {
    const auto charm = make<CommonTipsData>("Spirit Charm");
    held = charm;
    // This factory shows the tip itself and returns null, which has to be accepted as an answer.
    // Its capture is the reference that outlives the block.
    other->setTipsFun([charm]() -> Ref<BasicTips> {
      RTips::getInstance().show(charm);
      return nullptr;
    });
  }
  run("tap 410,410\nwait 200ms\nsee \"Spirit Charm\"\ntap 100,100");
  other->dispose();
  cell->removeChild(other);
  run("tap 410,410\nwait 200ms\nsee-no \"Spirit Charm\"");
  EXPECT_EQ(took(), "cell cell");
  // Expired means that neither the factory nor the tip that showed the data still holds it.
  EXPECT_FALSE(held.lock());
}

class PrizeCell : public BasicPageRender<int> {
 public:
  // A cell may be rendered again with other data, so the old icon goes first; a cell without data
  // stays empty.
  void render() override {
    disposeChildren();
    if (!isNull()) addPrize(*this, {}, concat("Prize ", data(), "."));
  }
};

TEST_F(TipsTest, InAPagedGridATapOnAnIconOpensItsTipAndASwipeTurnsThePageInstead) {
  const auto grid = screen().addAt<RPageMovePanel<PrizeCell>>({100, 100}, PageLayout{3, 1, {100, 100}, {300, 100}});
  grid->setData({1, 2, 3, 4, 5, 6});
  // The swipe begins on the second prize's icon, so it would open that tip if it were taken for a
  // tap.
  run("tap 150,150\nwait 200ms\nsee \"Prize 1.\"\ntap 900,700\ndrag 250,140 120,140 300ms\nwait 1s\nsee-no \"Prize\"");
  EXPECT_EQ(grid->page(), 2);
  // Pages count from 1 and hold three cells: the second cell of page 2 is prize 5.
  run("tap 250,150\nwait 200ms\nsee \"Prize 5.\"");
}

TEST_F(TipsTest, OlderTipsAndPopUpsCloseAndGoWithTheirObject) {
  const auto icon = addIcon({900, 100});
  CTips::bindingTxt(icon, "A plain hint");
  // Unlike the panels above, this hint closes when it is tapped itself. It is then opened again so
  // that discarding the icon has something to close.
  run("tap 970,110\nwait 10ms\ntap \"A plain hint\"\nsee-no \"A plain hint\"\ntap 970,110\nsee \"A plain hint\"");
  icon->discard();
  run("see-no \"A plain hint\"");

  // Kept weakly: the menu stays alive through what its own construction attached it to.
  const Weak<PTips> menu = make<PTips>(RTextField::label({10, 10}, "Whisper"), 141, 215);
  EXPECT_EQ(menu->x(), 1024 - 142 - TipsElementsTools::TIPS_GAME_PADDING);
  // A tap on the menu's entry leaves it open; one elsewhere closes it.
  run("wait 200ms\ntap \"Whisper\"\nsee \"Whisper\"\ntap 10,10\nsee-no \"Whisper\"");

  // A container that ignored the pointer takes the tap once bound.
  const auto quiet = screen().addAt<RSprite>({900, 300});
  quiet->graphics().fillRect({0, 0, 80, 80}, 0x806040);
  CTips::bindingTxt(quiet, "A quiet hint");
  run("tap 940,340\nwait 10ms\nsee \"A quiet hint\"\ntap 100,100");
}

// A tip tells more of what it stands by: it keeps that in sight, below it, above it near the foot, beside it where the
// screen has no room over or under.
TEST_F(TipsTest, AnOlderTipStandsBelowAboveOrBesideWhatItExplains) {
  const struct {
    Point at;
    Size icon;
  } cases[] = {{{400, 100}, {80, 80}}, {{400, 650}, {80, 80}}, {{100, 0}, {80, 768}}};
  for (const auto& [at, size] : cases) {
    const auto icon = screen().addAt<RSprite>(at, true);
    icon->graphics().fillRect({0, 0, size.width, size.height}, 0x806040);
    CTips::bindingTxt(icon, "8,060,000 silver, and a long line more of what it holds");
    const Point centre = Rect{at.x, at.y, size.width, size.height}.center();
    run(concat("tap ", centre.x, ",", centre.y, "\nwait 10ms\nsee \"8,060,000 silver\""));
    const auto tips = drive::find("class:RTips");
    ASSERT_EQ(tips.size(), 1U);
    // Both boxes are taken in the same coordinates, or the overlap test would mean nothing.
    const Rect tip = tips[0].object->boundsIn(GameManager::gameBox);
    EXPECT_FALSE(tip.intersects(icon->boundsIn(GameManager::gameBox))) << at.x << "," << at.y;
    EXPECT_GE(tip.x, 0);
    EXPECT_LE(tip.right(), 1024);
    EXPECT_LE(tip.bottom(), 768);
    icon->discard();
    // Closes the tip, well away from the three icons, before the next case looks for a single one.
    run("tap 1000,10");
  }
}

// What the guards ask of an older binding: whether a tap on its object opens anything.
TEST_F(TipsTest, AnOlderBindingOpensOnATapOnlyWhereItListensAndHasSomethingToShow) {
  const auto tapped = addIcon({100, 100});
  CTips::bindingTxt(tapped, "A hint");
  EXPECT_TRUE(CTips::opensOnTap(*tapped));

  const auto hovered = addIcon({300, 100});
  // These flags leave the binding without a tap listener, although it has a tip to show.
  CTips::binding(hovered, [] { return CTips::CreateRTipsText("A hint", 360); }, true, false);
  EXPECT_FALSE(CTips::opensOnTap(*hovered));

  const auto empty = addIcon({500, 100});
  // The reverse case: it may listen, but there is no factory to open anything from.
  CTips::binding(empty, nullptr);
  EXPECT_FALSE(CTips::opensOnTap(*empty));

  CTips::delBinding(tapped);
  EXPECT_FALSE(CTips::opensOnTap(*tapped));
  // An object that was not bound at all answers the same way.
  EXPECT_FALSE(CTips::opensOnTap(*addIcon({700, 100})));
}

}  // namespace

namespace {

// A name beside its icon, in a column as narrow as the battle's skill tips.
class NarrowHead : public TipsColumn {
 public:
  // The label is kept so that the test can measure its characters.
  explicit NarrowHead(std::string name) : TipsColumn(240) { name_ = addName(std::move(name), 0xFFFFFF); }
  Ref<TextField> name_;
};

}  // namespace

// A name that wraps in a narrow column breaks between its words, set smaller where its widest word would not fit, and
// keeps its size where every word fits.
TEST_F(TipsTest, ANameBesideTheIconWrapsBetweenWholeWords) {
  const struct {
    const char* name;
    bool smaller;
  } cases[] = {{"River Splitting Spear", true}, {"Mountain Moving Palm", true}, {"Frost Moon Arc", false}};
  for (const auto& [name, smaller] : cases) {
    SCOPED_TRACE(name);
    const auto head = screen().add<NarrowHead>(name);
    const TextField& label = *head->name_;
    const std::string text = label.text();
    // Neighbouring letters of one word must share a line; pairs with a space are skipped, as a
    // break belongs there. Byte positions serve as character positions because the names are plain
    // ASCII.
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (text[i] == ' ' || text[i - 1] == ' ') continue;
      EXPECT_EQ(label.charBounds(static_cast<int>(i)).y, label.charBounds(static_cast<int>(i - 1)).y)
          << "broken inside a word before \"" << text.substr(i) << "\"";
    }
    // Shrinking has a floor of 16, and 24 is the full size, so the name that fits must not be made
    // smaller either.
    EXPECT_GE(legibility::shownSize(label), 16);
    EXPECT_EQ(legibility::shownSize(label) < 24, smaller) << legibility::shownSize(label);
    head->dispose();
  }
}
