#include <gtest/gtest.h>

#include <limits>

#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "view/scene/feeder/BoardRules.h"

namespace {

using namespace feeder;

Value json(const char* text) { return *Json::parse(text); }

// Cells 1, 2 and 4 (no 3), stored out of order over two rows, as the map file holds them.
const char* const kFile = R"({"id": 12, "imageBG": "hills.jpg", "list": [
  {"x": 3, "y": 2, "bg": "1", "index": 4, "icon": "boss"},
  {"x": 0, "y": 0, "bg": "2", "index": 1},
  {"x": 1, "y": 1, "index": 2},
  {"x": 5, "y": 1, "bg": "", "index": 2}]})";

TEST(BoardMapFile, ReadsTheCellsByRowFromTheStoredBytes) {
  const auto decoded = Amf3::decode(Amf3::encode(json(kFile)));
  ASSERT_TRUE(decoded);
  const auto board = readBoard(*decoded);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->id, 12);
  EXPECT_EQ(boardBackground(board->imageBG), "assets/images/ui/branch/bg/hills.png");
  ASSERT_EQ(board->cells.size(), 4u);
  // Sorted on the row, stably: the lower rows are drawn over the higher ones.
  EXPECT_EQ(board->cells[0].index, 1);
  EXPECT_EQ(board->cells[1].position, Point(89, 80));
  EXPECT_EQ(board->cells[3].icon, "boss");
  EXPECT_EQ(board->cells[3].position, Point(267, 160));
  EXPECT_EQ(board->points.at(1), Point(40, 40));
  // The later of two cells with one number gives its standing point.
  EXPECT_EQ(board->points.at(2), Point(5 * 89 + 40, 80 + 40));
  EXPECT_FALSE(readBoard(Value(3)));
}

TEST(BoardMapFile, WalksCellByCellOverGapsAndBackwards) {
  const std::map<int, Point> points{{1, {40, 40}}, {2, {129, 40}}, {4, {307, 120}}, {6, {400, 200}}};
  EXPECT_EQ(walkPoints(points, 2, 4), (std::vector<Point>{{307, 120}}));
  EXPECT_EQ(walkPoints(points, 6, 1), (std::vector<Point>{{307, 120}, {129, 40}, {40, 40}}));
  EXPECT_TRUE(walkPoints(points, 4, 4).empty());
  // Beyond the last cell the walk ends at the last one on the way.
  EXPECT_EQ(walkPoints(points, 4, 9), (std::vector<Point>{{400, 200}}));
  // A server's number far off the board walks only the cells there are, at once.
  constexpr int kFar = std::numeric_limits<int>::max();
  EXPECT_EQ(walkPoints(points, 4, kFar), (std::vector<Point>{{400, 200}}));
  EXPECT_EQ(walkPoints(points, -kFar, kFar).size(), 4u);
  EXPECT_EQ(walkPoints(points, 2, -kFar - 1), (std::vector<Point>{{40, 40}}));
}

TEST(BoardStatus, CutsBuffsToHundredthsAndPicksTheIcons) {
  for (const auto& [fraction, text] : std::vector<std::pair<double, std::string>>{
           {0.125, "12.5"}, {0.1, "10"}, {-0.05, "-5"}, {0.0525, "5.25"}, {0.33333, "33.33"}}) {
    EXPECT_EQ(percentOf(fraction), text) << fraction;
  }
  EXPECT_EQ(rewardIcon(-1999), "images/reward1");
  EXPECT_EQ(rewardIcon(-2000), "images/reward2");
  EXPECT_EQ(rewardIcon(0), std::nullopt);
  EXPECT_EQ(buffIcon(json(R"({"attack": -0.05, "hp": 0.02})")), "images/attr");
  EXPECT_EQ(buffIcon(json(R"({"attack": 0.05, "hp": -0.05})")), "images/attr2");
}

TEST(ChanceDialogs, PicksPouchPicturesAndSizesThePicker) {
  EXPECT_EQ(pouchPicture(5, -0.1), "images/p4");
  EXPECT_EQ(pouchPicture(5, 0.1), "images/p3");
  EXPECT_EQ(pouchPicture(6, 0), "images/p2");
  EXPECT_EQ(pouchPicture(4, 0), "images/p1");
  EXPECT_EQ(pouchPicture(10, 0), "images/poket03");
  EXPECT_EQ(pouchPicture(77, 0), "images/poket03");
  // The start cell and one start point; then four options.
  EXPECT_EQ(pickerWidth(2), 520);
  EXPECT_EQ(pickerRowX(2), 125);
  EXPECT_EQ(pickerWidth(4), 600);
  EXPECT_EQ(pickerRowX(4), 30);
}

}  // namespace
