/*
 * Rates disciples, items and skill lines. getZhanliAttr weighs attributes into one number for
 * items, while a disciple brings its own total. A skill link multiplies the earlier skill's
 * forward rate by the later skill's backward rate and turns the product into a grade by
 * thresholds.
 */
#include "model/rtools/Power.h"

#include "model/disciple/InfoDiziNpc.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Numbers.h"

namespace {

constexpr int kNoLink = -1;
constexpr double kSecondLinkFactor = 0.8;
constexpr double kLowestRateOfGrade[] = {0, 0.25, 0.7, 1};

int linkGrade(Arg<const SkillTb> earlier, Arg<const SkillTb> later, double factor = 1) {
  if (!earlier || !later) return kNoLink;
  const double rate = earlier->next_skill_rate * later->pre_skill_rate * factor;
  int grade = kNoLink;
  // Each threshold reached adds one to -1: a rate of 0.5 passes 0 and 0.25 and gives grade 1.
  for (double lowest : kLowestRateOfGrade) {
    if (rate >= lowest) ++grade;
  }
  return grade;
}

}  // namespace

namespace RTools {

int getZhanliAttr(int attack, int defense, double hp, int bone, int shenfa, int inForce) {
  return toInt(attack * 3.0 + defense * 2.0 + hp * 0.25 + bone + shenfa + inForce);
}

int getZhanliInfo(Arg<const InfoDiziNpc> disciple) { return disciple ? disciple->zhanli() : 0; }

int getEquipZhanli(Arg<const MatterTb> item) {
  return item ? getZhanliAttr(item->attack, item->defense, item->hp, item->bone, item->shenfa, item->in_force) : 0;
}

std::array<int, 2> getSkillRate(Arg<const SkillTb> first, Arg<const SkillTb> second, Arg<const SkillTb> third) {
  // An empty middle slot links the first skill to the third. Behind a first skill, a rate of 1 on
  // the second link drops to 0.8 and so to grade 2.
  return {linkGrade(first, second ? second : third), linkGrade(second, third, first ? kSecondLinkFactor : 1)};
}

}  // namespace RTools
