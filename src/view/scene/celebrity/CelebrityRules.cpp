/*
 * Keeps no state of its own: lists are reordered in place, and the other functions return new
 * values. finishedFirst and countArea share isFinished, so order and count agree on what is
 * finished. A gift answer goes through sumGains first, and gainLines then turns the sums into
 * text.
 */
#include "view/scene/celebrity/CelebrityRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Lan.h"
#include "model/celebrity/InfoMingrenSkill.h"
#include "platform/data/Strings.h"

namespace CelebrityRules {

namespace {

constexpr int kMostGoldGifts = 99;
constexpr int kShownSkills = 4;
constexpr int kLongestDescription = 76;
constexpr int kCutDescription = 75;
constexpr uint32_t kPlainGainText = 17014, kPrivilegeGainText = 17026;

}  // namespace

std::string scoreText(double score) { return concat(score); }

void sortByScore(InfoMingren::Teachers& list) {
  std::stable_sort(list.begin(), list.end(), [](const Ref<InfoMingrenTeacher>& a, const Ref<InfoMingrenTeacher>& b) {
    return scoreText(a->score()) > scoreText(b->score());
  });
}

bool isFinished(const InfoMingrenTeacher& teacher) {
  // NaN is tested first because casting it to int is undefined; the cast drops the fraction, so
  // 0.5 counts as finished.
  return std::isnan(teacher.jiaoliu) || static_cast<int>(teacher.jiaoliu) == 0;
}

void finishedFirst(InfoMingren::Teachers& list) {
  // Moving entry i to the front shifts only the entries before it, so the walk goes on at i + 1
  // without skipping one: with A and C finished, A, b, C becomes C, A, b.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i] || !isFinished(*list[i])) continue;
    auto finished = list[i];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    list.insert(list.begin(), finished);
  }
}

AreaCounts countArea(const InfoMingren::Teachers& list) {
  AreaCounts counts;
  for (const auto& teacher : list) {
    if (!teacher) break;
    if (isFinished(*teacher)) ++counts.finished;
    ++(teacher->invited ? counts.invited : counts.notInvited);
    for (const auto& skill : teacher->skillList) counts.learnable += skill->isLearn ? 1 : 0;
  }
  return counts;
}

std::string countdownText(int seconds) {
  seconds = std::max(0, seconds);
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

int skillColor(int colors) { return colors == 99 ? 5 : colors; }

int silverGiftLimit(double silver, double price, int relation, int relationMax, double leastGain) {
  const double bySilver = price > 0 ? std::floor(silver / price) : 0;
  const double byRelation = leastGain > 0 ? std::floor((relationMax - relation) / leastGain) : 0;
  // With silver 1000, price 300, relation 90 of 100 and a least gain of 4, the silver pays for 3
  // gifts and the gap takes 2, so the limit is 2. A relation past its maximum gives a negative
  // count, raised to 0.
  return std::max(0, static_cast<int>(std::min(bySilver, byRelation)));
}

int goldGiftLimit(double gold, double price) {
  if (price <= 0) return 0;
  return std::clamp(static_cast<int>(std::floor(gold / price)), 0, kMostGoldGifts);
}

uint32_t relationTalk(int relation, int relationMax) {
  // Integer division drops the remainder: 61 of 200 is 30.5 percent, becomes 30 and still gets
  // 41160.
  const int percent = relationMax > 0 ? relation * 100 / relationMax : 0;
  if (percent <= 30) return 41160;
  if (percent <= 60) return 41161;
  return 41162;
}

Gains sumGains(const Value& content) {
  Gains gains;
  if (!content.has("up_num")) return gains;
  gains.listed = true;
  // The default of one gift stands for an answer without a list; a listed answer counts from 0, so
  // an empty list means no gifts.
  gains.gifts = 0;
  for (const Value& gain : content["up_num"]) {
    ++gains.gifts;
    (gain["tequan"].toInt() == 0 ? gains.plain : gains.privilege) += gain["num"].toInt();
  }
  return gains;
}

std::vector<std::string> gainLines(const Gains& gains) {
  if (!gains.listed) return {};
  const auto line = [](uint32_t text, int gain) {
    return Lan::t(text, concat("<font color='#5db10a'> +", gain, "</font>"));
  };
  std::vector<std::string> lines{line(kPlainGainText, gains.plain)};
  if (gains.privilege > 0) lines.push_back(line(kPrivilegeGainText, gains.privilege));
  return lines;
}

std::vector<int> fourSkills(const std::string& list) {
  std::vector<int> skills;
  for (const int skill : splitInts(list, "|")) {
    if (std::ssize(skills) == kShownSkills) break;
    skills.push_back(skill);
  }
  skills.resize(kShownSkills, 0);
  return skills;
}

std::string shortDescription(const std::string& text) {
  // Counting code points keeps the cut from splitting a multi-byte character; 76 stay whole, 77
  // become 75 and the dots.
  const std::u32string points = toCodePoints(text);
  if (std::ssize(points) <= kLongestDescription) return text;
  return fromCodePoints(points.substr(0, kCutDescription)) + "...";
}

}  // namespace CelebrityRules
