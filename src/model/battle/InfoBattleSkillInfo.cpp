/*
 * Reads one action: its hurt steps, its inner-art triggers and the buffs of either side. Of these,
 * "hurt" and "buff" are required, and the reading throws MalformedReport without them.
 * isSelfDirected() then judges the action from the finished steps.
 */
#include "model/battle/InfoBattleSkillInfo.h"

#include "model/battle/ReportReading.h"
#include "platform/data/Value.h"

namespace {

std::array<double, 2> readPair(const Value& pair) { return {pair[0].toNumber(), pair[1].toNumber()}; }

std::vector<InfoBuffData> readBuffs(const Value& block) {
  std::vector<InfoBuffData> buffs;
  // Entries under "round" come before those under "all". The key above each list becomes the
  // buff's type, the word that changesHp() tests.
  for (const char* span : {"round", "all"}) {
    for (const auto& [word, entries] : block[span].entries()) {
      for (const Value& entry : entries) {
        if (!entry.isNull()) buffs.emplace_back(entry, word);
      }
    }
  }
  return buffs;
}

}  // namespace

// Fills two views of one step: hp1 and hp2 by side, and hp, type and order for the main change.
// Left 50 with right -20 gives hp 50, order 0 and addHp -20; right -20 alone gives hp -20, order 1
// and addHp 0.
InfoHurtData::InfoHurtData(const Value& pair) {
  const bool hasLeft = pair[0].isObject();
  if (hasLeft) {
    hp = hp1 = pair[0]["value"].toNumber();
    type = type1 = HurtType{pair[0]["type"].toInt()};
  }
  if (!pair[1].isObject()) return;
  hp2 = pair[1]["value"].toNumber();
  type2 = HurtType{pair[1]["type"].toInt()};
  if (hasLeft) {
    addHp = hp2;
  } else {
    order = 1;
    hp = hp2;
    type = type2;
  }
}

InfoXinFaData::InfoXinFaData(const Value& trigger)
    : id(trigger["id"].toInt()),
      from(trigger["from"].toInt()),
      to(trigger["to"].toInt()),
      left_hurt(trigger["hurt"][0].toInt()),
      right_hurt(trigger["hurt"][1].toInt()) {}

InfoBattleSkillInfo::InfoBattleSkillInfo(const Value& action)
    : id(action["id"].toInt()),
      zhenqi(readPair(action["zhenqi"])),
      hp(readPair(action["hp"])),
      isBuff(action["no_buff"].toInt() != 1),
      yuanhu(action["yuanhu"].toInt() == 1),
      leftState(action["state"][0][0].toInt()),
      rightState(action["state"][1][0].toInt()) {
  for (const Value& step : requiredPart(action, "hurt")) hurt.emplace_back(step);
  for (const Value& trigger : action["xinfa"]) xinfa.emplace_back(trigger);
  const Value& buffs = requiredPart(action, "buff");
  leftBuff = readBuffs(buffs[0]);
  rightBuff = readBuffs(buffs[1]);
}

// The first step that heals or does no harm decides, and later ones are not looked at. With hp -30
// the answer is true if addHp is 0, and false if the right side changed too. Steps that take life
// are passed over, as is a plain attack with an amount of 0.
bool InfoBattleSkillInfo::isSelfDirected() const {
  for (const InfoHurtData& step : hurt) {
    const bool heals = step.hp < 0 && step.type != HurtType::Silent;
    const bool harmless = id != kPlainAttack && step.hp == 0 && step.type != HurtType::Dodge;
    if (heals || harmless) return step.addHp == 0;
  }
  return false;
}
