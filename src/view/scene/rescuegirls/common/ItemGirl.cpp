/*
 * Builds the path from number and state: 3 gives mv_3_1.png when freed and mv_3_2.png when
 * captive.
 */
#include "view/scene/rescuegirls/common/ItemGirl.h"

#include "platform/data/Strings.h"

namespace rescuegirls {

std::string ItemGirl::url(int id, bool freed) {
  return concat("assets/images/ui/rescuegirls/common/mv/mv_", id, freed ? "_1" : "_2", ".png");
}

}  // namespace rescuegirls
