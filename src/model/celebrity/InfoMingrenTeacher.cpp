/*
 * Builds a celebrity from its entry and tracks its exchange in jiaoliu, which is above 0 while a
 * countdown runs and otherwise holds a state. startJiaoliu() fixes the end on the Loop clock,
 * secondsLeft() measures against it, and settleJiaoliu() writes the remainder back. score() ranks
 * by that state first, then by colors and unlearnt skills.
 */
#include "model/celebrity/InfoMingrenTeacher.h"

#include <cmath>
#include <limits>

#include "core/Lan.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/base/Loop.h"

namespace {

constexpr uint32_t kNoDescriptionText = 500005;

}  // namespace

InfoMingrenTeacher::InfoMingrenTeacher(const Value& data) {
  copyColumns(data, CopyRule::Direct,
              {{"system_npc_id", systemID},
               {"area", area},
               {"colors", colors},
               {"invited", invited},
               {"num", num},
               {"num_max", maxNum},
               {"sys_guanqia_id", sysGuanqiaID}});
  // NaN is the fallback: it fails the test for a countdown and equals no state, so score() gives
  // it the lowest urgency.
  const double state = data["jiaoliu"].toNumber(std::numeric_limits<double>::quiet_NaN());
  if (state > 0) {
    startJiaoliu(state);
  } else {
    jiaoliu = state;
  }
  des = data.has("describe") ? data["describe"].toString() : Lan::t(kNoDescriptionText);
  npcTb = getTb<NPCTb>(systemID);
  // A blank row stands in for a missing one, so npcTb can be used below without a test.
  if (!npcTb) npcTb = make<NPCTb>(Value::object({{"id", systemID}}));

  // A skill beyond the fourth needs as much relation as the fourth.
  const auto thresholds = npcTb->fightSkills();
  for (const Value& skill : data["skill"]) {
    // The size of skillList is the index of the skill about to be added, so the threshold must be
    // picked before push_back.
    const double threshold = skillList.size() < thresholds.size() ? thresholds[skillList.size()] : thresholds.back();
    skillList.push_back(make<InfoMingrenSkill>(skill, toInt(threshold)));
    if (!skillList.back()->isStudy()) ++studySkillNum;
  }
}

double InfoMingrenTeacher::score() const {
  if (!isJieShi) return 0;
  // A finished exchange with colors 3 and 2 unlearnt skills scores 30 + 3 + 0.2 = 33.2.
  const int urgency = jiaoliu == kFinished ? 30 : jiaoliu == kIdle ? 20 : 10;
  return urgency + colors + studySkillNum / 10.0;
}

void InfoMingrenTeacher::startJiaoliu(double seconds) {
  jiaoliu = seconds;
  jiaoliuEnd = Loop::now() + static_cast<int64_t>(seconds * 1000);
}

int InfoMingrenTeacher::secondsLeft() const {
  // Written as a negation so that NaN also counts as not running.
  if (!(jiaoliu > 0)) return 0;
  const int64_t left = jiaoliuEnd - Loop::now();
  // Rounds up, so that 0 appears only once the end is reached: 1500 ms left gives 2499 / 1000 = 2.
  return left > 0 ? static_cast<int>((left + 999) / 1000) : 0;
}

// Once the end is reached jiaoliu becomes 0, so later calls return false at the first test until
// startJiaoliu() runs again.
bool InfoMingrenTeacher::settleJiaoliu() {
  if (!(jiaoliu > 0)) return false;
  jiaoliu = secondsLeft();
  return jiaoliu == kFinished;
}

// Updates the record in place after a lesson, so isStudy() turns true without a new answer. An id
// that no skill has changes nothing.
void InfoMingrenTeacher::markLearnt(int skillID) {
  for (const auto& skill : skillList) {
    if (skill->id != skillID) continue;
    skill->status = 1;
    skill->isLearn = false;
    return;
  }
}
