/*
 * Checks the parts of the voyage seen at sea, in port and on the chart. Most tests call static
 * rules for positions, times, texts and prices, and need no screen. The helm tests share a fixture
 * that loads the sheet, builds the panel and moves the clock in small steps, since the outcome
 * depends on when the button is pressed. The last tests step the scrolling sea frame by frame and
 * build ships with their pictures loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gpu/image/CImage3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Json.h"
#include "support/ToolkitTest.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/convoy/ConvoyBuyPanel.h"
#include "view/scene/voyage/harbor/HarborScene3D.h"
#include "view/scene/voyage/harbor/ShipTips.h"
#include "view/scene/voyage/map/CityAlert.h"
#include "view/scene/voyage/map/MapBG.h"
#include "view/scene/voyage/sailing/HelmPanel.h"
#include "view/scene/voyage/sailing/SailingBG3D.h"
#include "view/scene/voyage/sailing/SailingScene.h"
#include "view/scene/voyage/sailing/SailingScene3D.h"
#include "view/scene/voyage/sailing/Ship3D.h"
#include "view/scene/voyage/sailing/ShipName3D.h"
#include "view/scene/voyage/sailing/TextShow3D.h"

namespace {

Value json(const char* text) { return *Json::parse(text); }

TEST(VoyageSea, RoutesTouchingACityFollowTheChart) {
  const std::pair<int, std::vector<int>> cases[] = {{1, {1, 9}}, {2, {1, 2}}, {3, {2, 3, 9}}, {6, {5, 6, 8}},
                                                    {8, {7, 8}}, {0, {}},     {9, {}}};
  // Here 9 is a valid route but not a city: asking for it, or for 0, gives an empty list.
  for (const auto& [city, routes] : cases) EXPECT_EQ(MapBG::routesOf(city), routes) << city;
}

TEST(VoyageSea, ChartEasesTheCityToTheMiddleWithinItsBounds) {
  const Size window{1024, 768};
  // The chart is 476 wider and 70 taller than this window, so its position runs from (-476, -70)
  // to (0, 0). An uncovered strip would show beyond either end.
  const Rect bounds = MapBG::dragBounds(window);
  EXPECT_EQ(bounds, (Rect{-476, -70, 476, 70}));
  // City 1 lies near the top right corner: the chart goes as far left and down as it may.
  EXPECT_EQ(MapBG::targetFor(1, window), (Point{-476, 0}));
  EXPECT_EQ(MapBG::targetFor(7, window), (Point{0, 0})) << "left and high on the chart: it stays at its corner";
  EXPECT_EQ(MapBG::targetFor(4, window), (Point{-476, -70}));
  // A city that is not on the chart has no target, which the caller must tell apart from the
  // corner (0, 0).
  EXPECT_FALSE(MapBG::targetFor(9, window));
}

TEST(VoyageSea, CityGoodsFillFourToARowFromTheRightForLargeShips) {
  EXPECT_EQ(CityAlert::cellAt(0, 5), (Point{0, 0}));
  // Cells are 160 apart. Index 5 is row 1, column 1, hence (160, 160).
  EXPECT_EQ(CityAlert::cellAt(5, 5), (Point{160, 160}));
  EXPECT_EQ(CityAlert::cellAt(8, 5), (Point{0, 320}));
  // From 6 on, the second argument mirrors the columns: index 8 is row 2, column 0, which becomes
  // column 3 at x = 480.
  EXPECT_EQ(CityAlert::cellAt(8, 6), (Point{480, 320})) << "the ninth goods stands at the right-hand end";
  EXPECT_EQ(CityAlert::cellAt(3, 11), (Point{0, 0}));
}

TEST(VoyageSea, VoyageTimeAndJournalSpacingGoByTheEvents) {
  // The cases fit 1 + 3 seconds per event, held between 4 and 10: two events give 7, and six would
  // give 19 but stay at 10.
  const std::pair<size_t, int> durations[] = {{0, 4}, {1, 4}, {2, 7}, {3, 10}, {6, 10}};
  for (const auto& [events, seconds] : durations) EXPECT_EQ(SailingScene3D::durationFor(events), seconds) << events;
  // The journal divides 9000 ms by the number of events and drops the fraction: 9000 / 7 is 1285.
  const std::pair<size_t, double> spacing[] = {{1, 9000}, {2, 4500}, {3, 3000}, {4, 2250}, {7, 1285}};
  for (const auto& [events, ms] : spacing) EXPECT_EQ(TextShow3D::interval(events).count(), ms) << events;
}

TEST(VoyageSea, DestinationIsTheChosenCityOnlyWhenTheVoyageOpensInFog) {
  const Value fogFirst = json(R"({"to_city": 2, "event_info": [["fog", 2], ["rock", 1]]})");
  const Value fogSecond = json(R"({"to_city": 2, "event_info": [["rock", 1], ["fog", 2]]})");
  // The arguments after the answer are the chosen city and the state's city. Only a fog in first
  // place brings in the chosen one; otherwise to_city decides, and the state's city is the last
  // resort.
  EXPECT_EQ(SailingScene::destinationOf(fogFirst, 5, 7), 5);
  EXPECT_EQ(SailingScene::destinationOf(fogSecond, 5, 7), 2);
  EXPECT_EQ(SailingScene::destinationOf(json(R"({"to_city": 4})"), 5, 7), 4);
  EXPECT_EQ(SailingScene::destinationOf(Value(), 5, 7), 7) << "resumed at sea: the state's city";
}

TEST(VoyageSea, HelmArcRunsThroughNinetyThreePointsFromLeftToRight) {
  const auto points = HelmPanel::pathPoints();
  // The points stand one degree apart from 44 to 136 degrees, 93 with both ends, so index 46 is 90
  // degrees. The radius is 365 around x = 270.
  ASSERT_EQ(points.size(), 93u);
  EXPECT_NEAR(points.front().x, 270 - 365 * std::cos(44 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(points[46].x, 270, 1e-9) << "the top of the arc, at 90 degrees";
  EXPECT_NEAR(points[46].y, 60, 1e-9);
  EXPECT_NEAR(points.front().y, points.back().y, 1e-9);
}

TEST(VoyageSea, ShipsAreDressedByTheirPicture) {
  EXPECT_TRUE(Ship3D::lookOf(1).flags.empty());
  EXPECT_EQ(Ship3D::lookOf(3).flags.size(), 1u);
  EXPECT_EQ(Ship3D::lookOf(7).flags.size(), 3u);
  EXPECT_TRUE(Ship3D::lookOf(10).flags.empty());
  EXPECT_EQ(Ship3D::lookOf(9).wakeInPort, "三级驳船浪花");
  EXPECT_EQ(Ship3D::lookOf(5).wakeUnderWay, "二级船的浪花");
  // Pictures without a look give empty texts and lists, not a failure. Having no flags does not
  // mark them out, since pictures 1 and 10 have none either.
  for (const int bare : {0, 12}) {
    EXPECT_TRUE(Ship3D::lookOf(bare).wakeUnderWay.empty() && Ship3D::lookOf(bare).flags.empty()) << bare;
  }
}

TEST(VoyageSea, HarborShipsStandTwoToAColumn) {
  const Point expected[] = {{200, 400}, {200, 600}, {520, 400}, {520, 600}};
  // The index fills a column downwards first: i / 2 picks the column, 320 apart, and i % 2 the
  // row, 200 apart. Index 3 is therefore (520, 600).
  for (int i = 0; i < 4; ++i) EXPECT_EQ(HarborScene3D::shipAt(i), expected[i]) << i;
}

// The plate behind a ship's name is black at 70 %: at its darkest, where the sea under it is darkest, the name and its
// level read on it as plain text must (a contrast of 4.5). The name in dark purple fell short.
TEST(VoyageSea, AShipsNameAndLevelReadOnTheirPlate) {
  // This is the relative luminance of the web accessibility guidelines: each channel is made
  // linear before the weighted sum, where green counts most.
  const auto luminance = [](unsigned rgb) {
    const auto channel = [](unsigned value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
  };
  const std::string html = ShipName3D::html("Kite", 7);
  int colours = 0;
  // The mark searched for is ten characters long, so the six hex digits start at at + 10.
  for (size_t at = html.find("color = '#"); at != std::string::npos; at = html.find("color = '#", at + 1)) {
    const unsigned rgb = std::stoul(html.substr(at + 10, 6), nullptr, 16);
    // Black has luminance 0, so the contrast is (L + 0.05) / 0.05 and L must reach 0.175. The
    // name's #b265ff has about 0.26, a contrast near 6.2.
    EXPECT_GE((luminance(rgb) + 0.05) / 0.05, 4.5) << html.substr(at + 10, 6);
    ++colours;
  }
  // Both colours must have been found, or a change in the markup's spelling would leave the loop
  // with nothing to check.
  EXPECT_EQ(colours, 2);
}

TEST(VoyageSea, OtherPlayersNamesAreShownAsWrittenNotAsMarkup) {
  EXPECT_EQ(ShipName3D::html("<b>Kite</b>", 7),
            "<font color = '#b265ff'>&lt;b&gt;Kite&lt;/b&gt;</font><font color = '#FFEA00'> LV7</font>");
  const std::string card = ShipTips::cardText(json(R"({"zm_name": "<font size='90'>Big</font>", "level": 3})"));
  EXPECT_EQ(card.find("<font size='90'>"), std::string::npos);
  // Finding the escaped form shows that the name is still printed and was not simply dropped.
  EXPECT_NE(card.find("&lt;font"), std::string::npos);
}

TEST(VoyageSea, TraderCardGrowsByRowsOfFourGoods) {
  // Without goods the card is the 300 plus 32. Goods add the gap of 10 once and 85 for each row
  // begun, so five goods need two rows: 170 + 10 + 332 = 512.
  EXPECT_EQ(ShipTips::backgroundHeight(10, 300, 0), 332);
  EXPECT_EQ(ShipTips::backgroundHeight(10, 300, 4), 85 + 10 + 332);
  EXPECT_EQ(ShipTips::backgroundHeight(10, 300, 5), 2 * 85 + 10 + 332);
}

TEST(VoyageSea, ConvoyGradesPayByTokenOrByGoldEachOnItsOwn) {
  const Value day = json("[1, 50, 1]"), week = json("[2, 280, 0]");
  EXPECT_TRUE(ConvoyBuyPanel::paysByToken(day));
  EXPECT_FALSE(ConvoyBuyPanel::paysByToken(week));
  // The second entry, 280, is the price in gold, and having exactly that much is enough.
  EXPECT_TRUE(ConvoyBuyPanel::canPayGold(week, 280));
  EXPECT_FALSE(ConvoyBuyPanel::canPayGold(week, 279));
}

// The helm on an empty screen, with the sea sheet of the sample content.
class Helm : public ToolkitTest {
 protected:
  Helm() {
    logIn();
    sheet = CBigImages::open(*owner, "assets/images/ui/voyage/sea");
    // The sheet gets a second to load before the panel is given it.
    run("wait 1s");
    panel = screen().add<HelmPanel>(true);
    panel->initPanel(sheet);
  }
  ~Helm() override {
    // The panel goes first, because it still uses the sheet opened under the owner.
    panel->dispose();
    owner->dispose();
  }

  // Moves the clock on until the pointer lies over the zone shown; false when the pass ends first.
  bool waitForZone() {
    // At most 300 steps of 10 ms, so three seconds of the loop's clock. The zone index is tested
    // first, because it is negative while no zone is shown.
    for (int step = 0; step < 300; ++step) {
      if (panel->shownZone() >= 0 && panel->pointerBounds().intersects(panel->zoneBounds(panel->shownZone()))) {
        return true;
      }
      Loop::advance(10ms);
    }
    return false;
  }

  Ref<Object> owner = make<Object>();
  Ref<CBigImages> sheet;
  Ref<HelmPanel> panel;
};

TEST_F(Helm, APressBeforeThePointerMovesLoses) {
  EXPECT_EQ(panel->state(), HelmPanel::State::kWaiting);
  panel->press();
  EXPECT_EQ(panel->state(), HelmPanel::State::kLost);
}

TEST_F(Helm, NoPressLosesWhenTheRightPassEnds) {
  // The right pass is still running after 4.4 seconds and over by 4.6, so the two advances close
  // in on its end from both sides.
  Loop::advance(4400ms);
  EXPECT_EQ(panel->state(), HelmPanel::State::kRight);
  Loop::advance(200ms);
  EXPECT_EQ(panel->state(), HelmPanel::State::kLost);
}

TEST_F(Helm, AGoodPressOnEachPassWinsAndASecondPressOnOnePassLoses) {
  Loop::advance(1s);
  ASSERT_TRUE(waitForZone());
  panel->press();
  EXPECT_EQ(panel->state(), HelmPanel::State::kRight) << "one success: the left pass follows";
  while (panel->state() == HelmPanel::State::kRight) Loop::advance(10ms);
  EXPECT_EQ(panel->state(), HelmPanel::State::kLeft);
  EXPECT_GE(panel->shownZone(), 3) << "the zone is now on the left half";
  ASSERT_TRUE(waitForZone());
  panel->press();
  EXPECT_EQ(panel->state(), HelmPanel::State::kWon);
  EXPECT_FALSE(panel->button()->enabled());
}

TEST_F(Helm, ASecondPressOnTheSamePassLoses) {
  Loop::advance(1s);
  ASSERT_TRUE(waitForZone());
  panel->press();
  // No time passes between the presses, so the pointer is still over the zone: it is the second
  // press itself that loses, not its aim.
  panel->press();
  EXPECT_EQ(panel->state(), HelmPanel::State::kLost);
}

TEST(VoyageSea, SeaCopiesFollowEachOtherWithoutAGap) {
  // A shared static, set before the sea is built, since the positions below are those for an
  // offset of 0.
  GameManager::offsetX = 0;
  const auto backdrop = make<CImage3D>("");
  const auto sea = make<SailingBG3D>(*backdrop);
  EXPECT_EQ((std::vector{sea->copyX(0), sea->copyX(1), sea->copyX(2)}), (std::vector<double>{-50, 700, 1450}));
  for (int frame = 0; frame < 350; ++frame) sea->step();
  // Each step moves the copies 2 to the left, 700 in 350 steps. Copy 0 would reach -750 and is
  // sent round by three widths, 2250, to 1500.
  EXPECT_EQ((std::vector{sea->copyX(0), sea->copyX(1), sea->copyX(2)}), (std::vector<double>{1500, 0, 750}));
  for (int frame = 0; frame < 1000; ++frame) {
    sea->step();
    std::vector<double> xs{sea->copyX(0), sea->copyX(1), sea->copyX(2)};
    // Sorted, because the copy that stands leftmost changes each time one is sent round.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs[1] - xs[0], 750) << frame;
    ASSERT_EQ(xs[2] - xs[1], 750) << frame;
  }
  sea->dispose();
}

using ShipPictures = ToolkitTest;

TEST_F(ShipPictures, ALevelWithoutARowShowsOnlyItsLabel) {
  const auto owner = make<Object>();
  const auto movies = CTextureAtlas::open(*owner, "assets/images/ui/voyage/seamovie");
  run("wait 1s");
  // The fourth argument tells whether the ship is under way; this one is at anchor, the next one
  // sails.
  const auto moored = make<Ship3D>(7, "Pale Crane", 88, false, movies);
  EXPECT_TRUE(moored->hasHull());
  EXPECT_EQ(moored->flagCount(), 3u);
  EXPECT_EQ(moored->wakePrefix(), "二级驳船浪花") << "at anchor, never the sailing wake";
  const auto unknown = make<Ship3D>(99, "Nobody", 1, true, movies);
  EXPECT_FALSE(unknown->hasHull());
  EXPECT_EQ(unknown->flagCount(), 0u);
  EXPECT_EQ(unknown->wakePrefix(), "");
  moored->dispose();
  unknown->dispose();
  owner->dispose();
}

}  // namespace
