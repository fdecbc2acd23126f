/*
 * Places the ornaments of the player's skins on the buildings, once, as the layer is made; a skin
 * won later shows when the layer is next built.
 */
#include "view/scene/city/layers/MainCityBuildSkinLayer.h"

#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/texture/Image.h"

namespace {

struct Ornament {
  int skinId;
  const char* region;
  Point position;
};

// A skin may have several rows, one for each picture: 12001 has two, and 14002 takes both places
// of 14001 and adds a third.
constexpr Ornament kOrnaments[] = {
    {11001, "kz_2", {324.1, 430.1}},    {12001, "wlyx_2_1", {537.1, 295.1}}, {12001, "wlyx_2_2", {588.1, 456.1}},
    {13001, "hhps_2", {207.1, 732.1}},  {14001, "wsg_2", {1803.4, 831.6}},   {14001, "wsg_2", {1841.4, 857.3}},
    {14002, "wsg_2", {1803.4, 831.6}},  {14002, "wsg_2", {1841.4, 857.3}},   {14002, "wsg_3", {2067, 860.8}},
    {15001, "qsg_2", {1833, 322.1}},    {16001, "ywy_2", {2169, 480.1}},     {17001, "mrxz_2_1", {2614.8, 244}},
    {17001, "mrxz_2_2", {2505.7, 230}}, {17001, "mrxz_2_3", {2689.7, 235}},  {19001, "cjg_2", {710.1, 429.1}},
    {20001, "dzj_2", {624.1, 554.1}},   {21001, "mrt_2", {1469.8, 595.1}},   {22001, "qyh_2", {889.3, 705.1}},
    {23001, "tm_2", {1020.6, 280.1}},
};

}  // namespace

MainCityBuildSkinLayer::MainCityBuildSkinLayer(const CTextureAtlas& citySheet) : CSprite3D(false) {
  for (const PlayerState::CitySkin& skin : UserDataManager::getInstance().mainCityArr) {
    for (const Ornament& ornament : kOrnaments) {
      // No break after a match, since further rows may belong to the same skin. A skin without a
      // row draws nothing.
      if (ornament.skinId != skin.skin_id) continue;
      addAt<Image>(ornament.position, citySheet.texture(concat("upgrade/", ornament.region)));
    }
  }
}
