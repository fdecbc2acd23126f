/*
 * Turns a board map file into a background, cells and a table of points by cell number, then
 * places or walks the token over those points. setMapID comes first, and a setUser that arrives
 * before the board is built repeats itself until built_ is set. The token's index is the start of
 * its next walk, so each placement and walk keeps it up to date.
 */
#include "view/scene/feeder/Map.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/assets/CAssetsFileBtye.h"
#include "core/assets/UrlLoaders.h"
#include "platform/data/Amf3.h"
#include "platform/data/Strings.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/feeder/MapItem.h"
#include "view/scene/feeder/Player.h"

namespace feeder {
namespace {

constexpr Duration kRetry = 100ms;
constexpr Duration kCentreDelay = 120ms;

}  // namespace

std::string Map::filePath(int boardId) { return concat("assets/images/ui/branch/mapData/", boardId, ".map"); }

Map::Map(Ref<Player> token) : DragSprite(Limits{}), token_(std::move(token)) {
  background_ = add<PSwfBitmap>();
  cells_ = add<RSprite>();
  addChild(token_);
}

void Map::setMapID(int boardId) {
  if (const auto store = CAssetsFileBtye::active()) {
    if (const auto bytes = store->getByte(filePath(boardId))) build(*bytes);
    // With a packed store the file is looked up there alone; a miss does not fall through to the
    // loader.
    return;
  }
  load_ = CGetUrlByte(*this, filePath(boardId), [this](std::optional<Bytes> bytes) {
    if (bytes) build(*bytes);
  });
}

// A file that cannot be read leaves the board empty, and it raises nothing until a move is asked for.
void Map::build(ByteView bytes) {
  const auto value = Amf3::decode(bytes);
  if (!value) return;
  const auto board = readBoard(*value);
  if (!board) return;
  id = board->id;
  // The view is centred again once the background has given it its size.
  background_->discard();
  background_ = make<PSwfBitmap>(boardBackground(board->imageBG), 0, 0, [this] { centreOnToken(); });
  // Index 0 keeps the new background beneath the cells and the token, which were added earlier.
  addChildAt(background_, 0);
  for (const BoardCell& cell : board->cells) cells_->add<MapItem>()->setData(cell);
  points_ = board->points;
  if (const auto start = points_.find(1); start != points_.end()) token_->setPosition(start->second);
  token_->index = 1;
  built_ = true;
  centreOnToken();
}

void Map::centreOnToken() {
  if (width() <= 0) {
    centreRetry_ = after(kRetry, [this] { centreOnToken(); });
    return;
  }
  showXY(token_->position());
}

void Map::setUser(const Value& status) {
  if (!built_) {
    placeRetry_ = after(kRetry, [this, status] { setUser(status); });
    return;
  }
  const int pos = status["pos"].toInt();
  // A pos without a point leaves the token where it stands, but the history icons are still hidden
  // and the view still centred.
  if (const auto point = points_.find(pos); point != points_.end()) {
    token_->setPosition(point->second);
    token_->index = pos;
  }
  setIcons(status["history"]);
  centre_ = after(kCentreDelay, [this] { showXY(token_->position()); });
}

void Map::setIcons(const Value& cells) {
  for (const Value& cell : cells) {
    if (const auto item = getIndex(cell.toInt())) item->setIcon(false);
  }
}

void Map::showIconsExcept(const Value& cells) {
  // Showing all comes first, since the reverse order would bring the listed icons back: with cells
  // 1 to 5 and a list of 2 and 4, icons 1, 3 and 5 remain.
  for (const auto& child : cells_->children()) static_cast<MapItem&>(*child).setIcon(true);
  setIcons(cells);
}

Ref<MapItem> Map::getIndex(int cell) const {
  for (const auto& child : cells_->children()) {
    if (const auto item = static_cast<MapItem*>(child.get()); item->id == cell) return item;
  }
  return nullptr;
}

void Map::gotoMove(int cell) {
  std::vector<Point> way = walkPoints(points_, token_->index, cell);
  if (way.empty()) return emit(EVENT_NEXT);
  token_->gotoMove(std::move(way), this);
  // Set after the way is worked out, which needs the old index: from 4 to 9, walkPoints gets 4 and
  // 9, and the next move starts from 9.
  token_->index = cell;
}

}  // namespace feeder
