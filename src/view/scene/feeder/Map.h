// The dice board: the background, the cells of a board map file and the player's token, in a view that the finger
// drags and that follows the token.
#pragma once

#include <map>

#include "view/scene/DragSprite.h"
#include "view/scene/feeder/BoardRules.h"

class PSwfBitmap;

namespace feeder {

class MapItem;
class Player;

class Map : public DragSprite {
 public:
  static std::string filePath(int boardId);

  explicit Map(Ref<Player> token);

  // Reads the board's map file and builds the board: at once from the packed store, else when the file has come.
  void setMapID(int boardId);
  // Places the token on `pos` without walking and hides the icons of `history`; waits for the board to be built.
  void setUser(const Value& status);
  void setIcons(const Value& cells);
  // Shows every icon again but those of the listed cells.
  void showIconsExcept(const Value& cells);
  // The first cell, in drawing order, with that number.
  Ref<MapItem> getIndex(int cell) const;
  // Walks the token to a cell, or asks for the next event when there is no way to walk.
  void gotoMove(int cell);
  bool built() const { return built_; }

  int id = 0;

 private:
  void build(ByteView bytes);
  void centreOnToken();

  Ref<PSwfBitmap> background_;
  Ref<RSprite> cells_;
  Ref<Player> token_;
  std::map<int, Point> points_;
  bool built_ = false;
  UniqueHandle load_, placeRetry_, centreRetry_, centre_;
};

}  // namespace feeder
