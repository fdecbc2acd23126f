// The requests that change what a disciple carries. Each moves the records in the disciple cache when its answer comes,
// and then calls `done`, unless the disciple screen has closed by then.
#pragma once

#include "platform/base/Job.h"
#include "view/ui/dizi/role/DiziSlot.h"

namespace DiziOutfit {

// The only one without the busy indicator.
void load(int npcID, Action done);

// These three also float what has changed. Position 0 takes the thing off.
void setEquip(int npcID, const InfoDiziEquip& item, int position, Action done);
void setSkill(int npcID, const InfoDiziSkill& skill, int position, Action done);
void setXinfa(int npcID, const InfoDiziXinfa& art, bool wear, Action done);

// Exchanges a carried skill with whatever is at that position.
void moveSkill(int npcID, const InfoDiziSkill& skill, int position, Action done);
void allUp(int npcID, Action done);
void allDown(int npcID, Action done);

// The html lines of the stats that differ between two pieces of gear, either of which may be missing.
std::string statChanges(Arg<const InfoDiziEquip> arriving, Arg<const InfoDiziEquip> leaving);

}  // namespace DiziOutfit
