// Combat power, and how well a line of skills chains.
#pragma once

#include <array>

#include "platform/base/Ref.h"

struct InfoDiziNpc;
struct MatterTb;
struct SkillTb;

namespace RTools {

int getZhanliAttr(int attack, int defense, double hp, int bone, int shenfa, int inForce);
// 0 for none.
int getZhanliInfo(Arg<const InfoDiziNpc> disciple);
int getEquipZhanli(Arg<const MatterTb> item);

// The grades, 0 to 3, of the link after the first slot and of the link before the last; -1 where there is none. Any
// slot may be empty.
std::array<int, 2> getSkillRate(Arg<const SkillTb> first, Arg<const SkillTb> second, Arg<const SkillTb> third);

}  // namespace RTools
