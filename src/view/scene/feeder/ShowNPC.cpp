#include "view/scene/feeder/ShowNPC.h"

#include "core/rtools/Colors.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/icon/head/NpcColorBox.h"

namespace feeder {
namespace {

constexpr double kNameX = 90, kNameY = 30;
// Short of what stands next; a name that one line holds only in smaller letters goes on two.
constexpr double kNameGap = 6, kNameTwoLinesBelow = 18;
constexpr Point kFriendMarkAt{0, 65};

}  // namespace

ShowNPC::ShowNPC(int npcId, bool befriended, Arg<CBigImages> sheet, double nameEnd) {
  add<NpcColorBox>(npcId);
  if (const auto npc = TbResourceManager::getTb<NPCTb>(npcId)) {
    addLabel({kNameX, kNameY}, npc->simpleName(),
             {.color = RTools::getTFColor(npc->colors),
              .size = 22,
              .width = nameEnd - kNameX - kNameGap,
              .twoLinesBelow = kNameTwoLinesBelow});
  }
  if (befriended) addPicture(kFriendMarkAt, sheet, "1/yjj");
}

}  // namespace feeder
