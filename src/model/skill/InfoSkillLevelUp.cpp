/*
 * Reads the server's figures for a skill's next step and turns them into what the ring draws. A
 * screen takes percent() first, adjusts it with ringPercent(), and picks the picture with
 * ringFrame().
 */
#include "model/skill/InfoSkillLevelUp.h"

#include <algorithm>
#include <array>
#include <cstdio>

InfoSkillLevelUp::InfoSkillLevelUp(const Value& answer)
    : system_skill_id(answer["system_skill_id"].toInt()),
      level(answer["level"].toInt()),
      exp(answer["exp"].toInt()),
      level_up_full_exp(answer["level_up_full_exp"].toInt()),
      need_wuhun(answer["need_wuhun"].toNumber()),
      is_top(answer["is_top"].toBool()),
      teacher_id(answer["teacher_id"].toInt()),
      teacher_realtion_num(answer["teacher_realtion_num"].toInt()),
      teacher_realtion_max(answer["teacher_realtion_max"].toInt()),
      hasNeedMatter(answer.has("level_up_need_matter")),
      level_up_need_matter(answer["level_up_need_matter"].isNull() ? std::string()
                                                                   : answer["level_up_need_matter"].toString()) {}

// The other fields stay 0, so isFull() is true on such a record.
Ref<InfoSkillLevelUp> InfoSkillLevelUp::needingMatter(const std::string& matter) {
  auto record = make<InfoSkillLevelUp>();
  record->hasNeedMatter = true;
  record->level_up_need_matter = matter;
  return record;
}

int InfoSkillLevelUp::relation() const { return std::min(teacher_realtion_num, teacher_realtion_max); }

int InfoSkillLevelUp::needMatterId() const {
  // "123,5" gives 123; without a comma the whole text is the id.
  return Value(level_up_need_matter.substr(0, level_up_need_matter.find(','))).toInt();
}

namespace SkillProgress {

namespace {

// Their first level is reported with no experience to gather.
constexpr std::array kFullAtFirst{7016027, 7016009, 7016045};

}  // namespace

int percent(double exp, double full) {
  if (full == 0) return 0;
  // The cast drops the fraction: 455 of 1000 is 45.5 and gives 45.
  return static_cast<int>(std::min(100.0, exp * 100 / full));
}

std::string percentText(int percent) {
  // Sixteen bytes hold even the longest int, eleven characters, with ".00%" and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d.00%%", percent);
  return text;
}

int ringPercent(int percent, int skillId, bool hasNextLevel) {
  if (!hasNextLevel) return 100;
  if (percent == 0 && std::ranges::find(kFullAtFirst, skillId) != kFullAtFirst.end()) return 100;
  return percent;
}

int ringFrame(int percent, bool setBeforeAtlas) {
  if (percent == 0) return 0;
  // 45 percent is frame 46, or 47 when set before the atlas.
  return percent + (setBeforeAtlas ? 2 : 1);
}

}  // namespace SkillProgress
