#include "view/scene/feeder/ShowNPC.h"

#include "core/rtools/Colors.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/icon/head/NpcColorBox.h"

namespace feeder {
namespace {

constexpr Point kNameAt{90, 30};
// As far as the next celebrity's portrait, 170 along; a name that one line holds only in smaller letters goes on two.
constexpr double kNameRoom = 74, kNameTwoLinesBelow = 18;
constexpr Point kFriendMarkAt{0, 65};

}  // namespace

ShowNPC::ShowNPC(int npcId, bool befriended, Arg<CBigImages> sheet) {
  add<NpcColorBox>(npcId);
  if (const auto npc = TbResourceManager::getTb<NPCTb>(npcId)) {
    addLabel(kNameAt, npc->simpleName(),
             {.color = RTools::getTFColor(npc->colors),
              .size = 22,
              .width = kNameRoom,
              .twoLinesBelow = kNameTwoLinesBelow});
  }
  if (befriended) addPicture(kFriendMarkAt, sheet, "1/yjj");
}

}  // namespace feeder
