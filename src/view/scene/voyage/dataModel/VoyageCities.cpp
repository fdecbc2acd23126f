/*
 * Checks city ids and turns them into name texts and picture paths.
 */
#include "view/scene/voyage/dataModel/VoyageCities.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"

namespace VoyageCities {

namespace {

constexpr int kFirstName = 41302;

}  // namespace

bool known(int cityId) { return cityId >= kFirst && cityId <= kLast; }

// The texts are numbered in city order: city 1 is 41302 and city 8 is 41302 + 8 - 1 = 41309.
std::string name(int cityId) { return known(cityId) ? Lan::t(kFirstName + cityId - kFirst) : ""; }

std::string namePicture(int cityId) {
  return known(cityId) ? concat("assets/images/ui/voyage/common/citys/city_", cityId, ".png") : "";
}

}  // namespace VoyageCities
