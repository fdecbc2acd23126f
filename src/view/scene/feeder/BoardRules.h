// The rules of the dice board that need no display: reading a board map file, the token's way between cells, and the
// numbers and pictures that the status bar and the chance dialogs derive from the server's records.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"
#include "platform/data/Value.h"

namespace feeder {

// How the board's token, view and die ask the board scene for the next event of the server.
inline constexpr EventType<> EVENT_NEXT{"feeder_Map_Event_next"};

inline constexpr double kCellWidth = 89;
inline constexpr double kCellHeight = 80;
inline constexpr Point kStandOffset{40, 40};

struct BoardCell {
  Point position;  // The top left corner.
  std::string tile;
  std::string icon;
  int index = 0;
  Value data;

  Point standingPoint() const { return position + kStandOffset; }
};

struct BoardFile {
  int id = 0;
  std::string imageBG;
  std::vector<BoardCell> cells;  // In drawing order: by row, the higher rows first.
  std::map<int, Point> points;   // The standing points by cell number.
};

// The board of a decoded map file; none when the value is no board.
std::optional<BoardFile> readBoard(const Value& file);
// The path of the background picture that the file names.
std::string boardBackground(const std::string& imageBG);
// The standing points that the token passes from one cell to another, the last one included. Numbers that no cell
// carries are passed over.
std::vector<Point> walkPoints(const std::map<int, Point>& points, int from, int to);

// A fraction as a percentage cut to hundredths, in its shortest form: 0.125 gives "12.5", -0.05 gives "-5".
std::string percentOf(double fraction);
// The reward buff's picture: none at 0 or above.
std::optional<std::string> rewardIcon(double rewardBuff);
// The attribute buff's picture by the sum of the buffs.
std::string buffIcon(const Value& buffs);

// The picture in an opened pouch of that event type; `num` is an attribute change's sign.
std::string pouchPicture(int type, double num);
// The width of the start-point picker, and the x of its row of options.
int pickerWidth(int options);
int pickerRowX(int options);

}  // namespace feeder
