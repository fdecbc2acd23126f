// A dice board's map file, as the board reads it from the assets, and the token's walks over it.
#include "fuzz/Fuzz.h"
#include "platform/data/Amf3.h"
#include "view/scene/feeder/BoardRules.h"

void fuzz(ByteView input) {
  const auto value = Amf3::decode(input);
  if (!value) return;
  const auto board = feeder::readBoard(*value);
  if (!board) return;
  require(board->points.size() <= board->cells.size());
  (void)feeder::boardBackground(board->imageBG);
  for (const feeder::BoardCell& from : board->cells) {
    const auto ahead = feeder::walkPoints(board->points, from.index, board->cells.back().index);
    const auto back = feeder::walkPoints(board->points, board->cells.back().index, from.index);
    require(ahead.size() == back.size() && ahead.size() <= board->points.size());
  }
}
