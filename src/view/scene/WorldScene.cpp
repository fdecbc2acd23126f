/*
 * Shows the world map and puts a button on it for each row of a table. The map goes in first, so
 * the buttons lie above it, and each button opens the screen named by its row's key. All button
 * pictures come from one movie library.
 */
#include "view/scene/WorldScene.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/assets/AssetReader.h"
#include "core/scene/Screens.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "ui/button/RMovieButton.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr char kButtonLibrary[] = "assets/images/ui/world/world.swf";
constexpr char kMap[] = "assets/images/ui/world/bg_world.jpg";
constexpr double kLayoutWidth = 1024;

// `clip` names a symbol in the library, `position` is in the scene's layout units, and `key` goes
// to Screens::opener.
struct Place {
  const char* clip;
  Point position;
  const char* key;
};

constexpr Place kPlaces[] = {
    {"world_btn_mingjiao", {185, 235}, GameManager::PACK}, {"world_btn_shaolin", {507, 148}, GameManager::PACK},
    {"world_btn_gaibang", {728, 362}, GameManager::PACK},  {"world_btn_wudang", {517, 416}, GameManager::PACK},
    {"world_btn_tiecheng", {521, 266}, GameManager::MAIN}, {"world_btn_shicheng", {710, 158}, GameManager::MAIN},
    {"world_btn_mucheng", {258, 362}, GameManager::MAIN},
};

}  // namespace

// A map 1400 wide is moved to x -188, leaving 188 units over on either side of the layout.
void WorldScene::onShow(const Value&) {
  // The map is drawn for the 1024-pixel layout. A wider picture is centred on it, so that a wide screen shows no
  // black beside the map.
  add<PSwfBitmap>(kMap, 0, 0, [](PSwfBitmap& map) { map.setX(std::floor((kLayoutWidth - map.width()) / 2)); });
  // Read on the spot, so the buttons are placed before onShow returns.
  const auto bytes = AssetReader::readNow(kButtonLibrary, AssetReader::kLocalized);
  const Ref<MovieFile> library = bytes ? MovieFile::decode(*bytes, kButtonLibrary).valueOr() : nullptr;
  // If the library is missing or cannot be decoded, the scene keeps its map and has no buttons.
  if (!library) return;
  for (const Place& place : kPlaces) {
    add<RMovieButton>(library->createSymbol(place.clip), place.position.x, place.position.y,
                      Screens::opener(place.key));
  }
}
