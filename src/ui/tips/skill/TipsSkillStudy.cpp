/*
 * Shows level and progress for a skill that is already studied, and otherwise the condition for
 * learning it.
 */
#include "ui/tips/skill/TipsSkillStudy.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/celebrity/InfoMingrenSkill.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Numbers.h"

namespace {

constexpr uint32_t kMastered = 15006, kProgress = 15007, kNotStudied = 15008, kNeedsRelation = 15009;
constexpr uint32_t kCanLearn = 15029, kCannotLearn = 15030, kNeedsItem = 15043;
constexpr int kTopLevel = 9;

// Progress is the share of need_exp in percent: exp 150 of need_exp 400 gives 37.50. At the top
// level, or when need_exp is 0, the text has the level alone, which also keeps a zero out of the
// division.
std::string progressOf(const SkillTb& skill, int exp) {
  const std::string level = RTools::numToCN(skill.level_init);
  if (skill.level_init == kTopLevel || skill.need_exp == 0) return Lan::t(kMastered, level);
  return Lan::t(kProgress, level, formatFixed(100.0 * exp / skill.need_exp, 2));
}

// A required item goes before the relation. If no item is named, or the table has no row for it,
// the text names the relation instead; the coloured mark ends both texts.
std::string conditionOf(const InfoMingrenSkill& lesson) {
  const std::string mark =
      lesson.isLearn ? Lan::t(kCanLearn, RTipsData::COLOR_HTML_GREEN) : Lan::t(kCannotLearn, RTipsData::COLOR_HTML_RED);
  if (const auto item = lesson.needMatterID > 0 ? lesson.needMatterTb() : nullptr) {
    return Lan::t(kNeedsItem, RTools::getTipsTFColorHtml(item->colors), item->name()) + mark;
  }
  return Lan::t(kNeedsRelation, lesson.relationshipID) + mark;
}

}  // namespace

void TipsSkillStudy::fill(const Ref<InfoMingrenSkillTips>& info) {
  const InfoMingrenSkill& lesson = *info->infoSkill;
  stackLine();
  if (lesson.isStudy()) {
    stackTitle(progressOf(*lesson.skillTb, lesson.exp));
  } else {
    stackTitle(Lan::t(kNotStudied));
    stackText(conditionOf(lesson));
  }
}
