/*
 * Chooses the speaker's picture by the length of the icon id: 7 gives mv_7_1.png, 12 gives
 * busts/12.png.
 */
#include "view/scene/rescuegirls/common/BeautyTalk.h"

#include "platform/data/Strings.h"

namespace rescuegirls {

std::string BeautyTalk::portraitPath(int iconId) {
  const std::string icon = std::to_string(iconId);
  if (icon.size() == 1) return concat("assets/images/ui/rescuegirls/common/mv/mv_", icon, "_1.png");
  return concat("assets/images/npc/busts/", icon, ".png");
}

// Only a one-digit id gets kBeautyFromBottom; for a longer one the base class's portrait stands
// unchanged.
NpcTalk::Portrait BeautyTalk::portrait(int iconId) const {
  const Portrait bust = NpcTalk::portrait(iconId);
  return std::to_string(iconId).size() == 1 ? Portrait{portraitPath(iconId), kBeautyFromBottom} : bust;
}

}  // namespace rescuegirls
