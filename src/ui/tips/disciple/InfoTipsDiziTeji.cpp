/*
 * Copies what the trait tooltip needs from a hero's record, leaving dicBuff unset.
 */
#include "ui/tips/disciple/InfoTipsDiziTeji.h"

#include "model/disciple/InfoDiziNpc.h"

InfoTipsDiziTeji::InfoTipsDiziTeji(const InfoDiziNpc& disciple)
    : name(disciple.npcName), colors(disciple.colors), teji(disciple.special_buff_id), buff(disciple.dizi_buff) {}

bool InfoTipsDiziTeji::getBuffOpen(int buffId) const {
  // A buff missing from the map is not in force.
  return !dicBuff || (dicBuff->contains(buffId) && dicBuff->at(buffId));
}
