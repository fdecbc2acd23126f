// What the library and the pavilion do alike with the answers of cultivation: the texts that go with a step, the
// balances it leaves, the messages of its events, and the tip of a skill's new level.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Time.h"

class Value;
struct SkillTb;

namespace CultivationAnswers {

inline constexpr char kStore[] = "UserSkillService.getSkillStore";
inline constexpr char kInformation[] = "UserSkillService.getSkillLevelUpInfo";
inline constexpr char kStep[] = "UserSkillService.next";
inline constexpr char kBreak[] = "UserSkillService.levelUp";
inline constexpr char kLevelUpEffect[] = "cangjingge_wugong_up";  // The effect and its sound.
inline constexpr Duration kTipDelay = 1000ms;

// "Level Four"; the next level's text of a top skill; the break-through's message.
inline constexpr uint32_t kLevelText = 17011;
inline constexpr uint32_t kTopText = 17010;
inline constexpr uint32_t kBreakDone = 17027;

// The effect texts, indented as the server's texts expect.
std::string effectText(const std::string& description);
// The new gold and martial spirit of a step, booked even when the screen has closed: they were paid for.
void applyBalances(const Value& answer);
// The messages of a step's lucky events.
void floatEvent(const Value& answer);
// The message after a step: the skill, its level and its progress.
void floatStep(const SkillTb& skill, const std::string& levelText, const std::string& percentText);
// A second after a level rise, the new level's tip; it shows even when the screen has closed.
void showLevelUpTipLater(int skillId);

}  // namespace CultivationAnswers
