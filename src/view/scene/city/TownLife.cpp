/*
 * Builds the moving decorations of the town from two effect atlases and the banner movies. For
 * banners, `bannerKeys` turns the player's titles into keys and `addBanners` hangs at most two
 * different ones, so the order in which keys are collected decides which titles are seen.
 */
#include "view/scene/city/TownLife.h"

#include "gpu/base/CSprite3D.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "view/chat/ChatData.h"
#include "view/game/gpu/DaqiMovie.h"

namespace TownLife {
namespace {

constexpr int kTownsfolkRate = 6;
constexpr int kEffectRate = 24;

}  // namespace

void addTownsfolk(Sprite& layer, std::initializer_list<Person> people) {
  const auto crowd = layer.add<CSprite3D>(false);
  const auto atlas = CTextureAtlas::open(*crowd, "assets/images/effects/uiMain/1");
  for (const Person& person : people) {
    crowd->add<Movie3D>(atlas, kTownsfolkRate, person.position.x, person.position.y)->play(person.animation);
  }
}

std::vector<std::string> bannerKeys(bool withSecondTournament) {
  const UserDataManager& player = UserDataManager::getInstance();
  std::vector<std::string> keys;
  for (const Value& champion : ChatData::huashan) {
    // A player listed as champion of group 3 gets "daqi_3", and one key more for each further
    // entry under the same uid. These come first and so take the banner places before the titles
    // below.
    if (champion["uid"].toInt() == player.uid) keys.push_back("daqi_" + std::to_string(champion["group"].toInt()));
  }
  if (player.kfz_champion == 1) keys.push_back("daqi_zhizun");
  if (withSecondTournament && player.kfz_champion_2 == 1) keys.push_back("daqi_xinfeng");
  // Holds the uid of the title's bearer, not a flag of 1 like the two above.
  if (player.flower_king == player.uid) keys.push_back("daqi_meili");
  return keys;
}

void addBanners(Sprite& layer, const std::vector<std::string>& keys, Point first, Point second) {
  // Without this, a player with no title would make the lines below read past the end of an empty
  // list.
  if (keys.empty()) return;
  layer.addAt<DaqiMovie>(first, keys[0]);
  // With the keys "daqi_3", "daqi_zhizun" and "daqi_meili" the second place shows "daqi_zhizun"
  // and the third key is not shown.
  layer.addAt<DaqiMovie>(second, keys[keys.size() > 1 ? 1 : 0]);
}

Ref<Sprite> makeOpeningEffect() {
  const auto effect = make<CSprite3D>(false);
  const auto atlas = CTextureAtlas::open(*effect, "assets/images/effects/uiMain/2");
  // Screen blending only brightens: black parts of the picture leave the building beneath
  // unchanged.
  effect->add<Movie3D>(atlas, kEffectRate, 0, 0, BlendMode::Screen)->play("open_build");
  return effect;
}

}  // namespace TownLife
