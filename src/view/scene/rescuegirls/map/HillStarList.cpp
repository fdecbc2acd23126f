/*
 * Stacks the stars downwards, kPitch apart; a count of zero adds none.
 */
#include "view/scene/rescuegirls/map/HillStarList.h"

namespace rescuegirls {

HillStarList::HillStarList(int count) {
  for (int i = 0; i < count; ++i) addImage({0, kPitch * i}, "assets/images/img/star3_1.png");
}

}  // namespace rescuegirls
