// The small life that both forms of the home town share: townsfolk, champion banners and the glow of a new building.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class Sprite;

namespace TownLife {

struct Person {
  const char* animation;
  Point position;
};

void addTownsfolk(Sprite& layer, std::initializer_list<Person> people);

// The flags that the player's titles have earned. The older town has none for the title of the second tournament.
std::vector<std::string> bannerKeys(bool withSecondTournament);
// Shows the first two keys, or the only one twice.
void addBanners(Sprite& layer, const std::vector<std::string>& keys, Point first, Point second);

// Loops until it is discarded.
Ref<Sprite> makeOpeningEffect();

}  // namespace TownLife
