// The rules of the celebrity screens that need no display: the order of the area lists, what an area button counts,
// the countdown's writing and the gift limits.
#pragma once

#include <string>
#include <vector>

#include "model/celebrity/InfoMingren.h"

namespace CelebrityRules {

// The shortest decimal writing of a score, which the area panel compares as text.
std::string scoreText(double score);
// Highest score first, comparing the scores as text; equal scores in no set order.
void sortByScore(InfoMingren::Teachers& list);
// Brings the finished exchanges to the front, in place: the last one met ends up first.
void finishedFirst(InfoMingren::Teachers& list);

// A state that is not a number reads as 0.
bool isFinished(const InfoMingrenTeacher& teacher);

struct AreaCounts {
  int finished = 0;
  int invited = 0;
  int notInvited = 0;
  int learnable = 0;  // Skills that can be learnt now.
};
AreaCounts countArea(const InfoMingren::Teachers& list);

// Minutes and seconds, each at least two digits; minutes do not wrap at 60 (5400 s is "90:00").
std::string countdownText(int seconds);

// The colour of a skill's book or box: 99 counts as 5.
int skillColor(int colors);

// Gifts bought with silver: as many as the silver pays for, and no more than the relation gap needs.
int silverGiftLimit(double silver, double price, int relation, int relationMax, double leastGain);
// Gold gifts: as many as the gold pays for, at most 99.
int goldGiftLimit(double gold, double price);

// What the celebrity says for the relation reached: 41160 up to 30 percent, 41161 up to 60, 41162 above.
uint32_t relationTalk(int relation, int relationMax);

// What a gift answer's `up_num` lists: one entry per gain, ordinary or of the privilege. Without a list, one gift.
struct Gains {
  int gifts = 1;
  int plain = 0;
  int privilege = 0;
  bool listed = false;
};
Gains sumGains(const Value& content);
// The floating lines of the gains: the ordinary one, and the privilege's when it adds anything.
std::vector<std::string> gainLines(const Gains& gains);

// The lines of a skill id list written "1|2|3"; the first four, 0 for a missing one.
std::vector<int> fourSkills(const std::string& list);

// A description cut to 75 characters and "..." when longer than 76.
std::string shortDescription(const std::string& text);

}  // namespace CelebrityRules
