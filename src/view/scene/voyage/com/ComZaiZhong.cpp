/*
 * Prints the present load against max_volume of the voyage state, as html so that the load alone
 * can change colour.
 */
#include "view/scene/voyage/com/ComZaiZhong.h"

#include "platform/data/Strings.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

constexpr char kPicture[] = "assets/images/ui/voyage/common/tips_zz.png";
constexpr Point kNumberAt{90, 2};

}  // namespace

ComZaiZhong::ComZaiZhong(uint32_t color) : ComCounter(kPicture, kNumberAt, {.color = color, .size = 26}) { start(); }

// 80 of 100 reads 80/100 in the counter's own colour. From 100 of 100 on, the load turns red and
// the slash gets a space on either side.
std::string ComZaiZhong::loadText(int load, int capacity) {
  if (load >= capacity) return concat("<font color='#B90000'>", load, "</font> / ", capacity);
  return concat(load, "/", capacity);
}

std::string ComZaiZhong::text() const {
  const auto& state = LoginDataManger::getInstance().data();
  // Without a state the capacity counts as 0, so loadText takes its full-hold form even for a load
  // of 0.
  return loadText(VoyageDataManager::getInstance().zaizhong, state ? state->max_volume : 0);
}
