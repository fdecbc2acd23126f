/*
 * Turns a fixed table of guides and points into a linked chain and answers questions about it.
 * linkPoints lays the table out as a map from point id to a record naming the next point and,
 * where a guide ends, the next guide. The table itself is constant; init rebuilds the map, and
 * redirect bends single links in it. Walks from guide to guide read the map and so pass over what
 * a redirect cuts out, while levels, first points and the talk check come straight from the table.
 */
#include "view/guide/GuideSystemData.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/ConfigManager.h"
#include "core/Editions.h"
#include "core/Lan.h"
#include "core/Settings.h"

namespace {

constexpr int kIntroClip = 100001;
constexpr uint32_t kBubbleTextBase = 1'000'000'000;

// The constructor is not explicit, so a plain number in the table becomes a step without clip or
// talk.
struct Step {
  constexpr Step(int point, int clip = 0, bool isTalk = false) : point(point), clip(clip), isTalk(isTalk) {}
  int point;
  int clip;
  bool isTalk;
};

// The clip bears the point's own number, while intro's steps all share one: clip(100805) has clip
// 100805, intro(101211) has 100001.
constexpr Step clip(int point) { return {point, point}; }
constexpr Step intro(int point) { return {point, kIntroClip}; }
constexpr Step talk(int point) { return {point, 0, true}; }

// The steps must not be empty, since front() and back() are taken unchecked. A level of 0 asks
// nothing of the player: canForceJump then passes at any level from 0 up.
struct Guide {
  int id;
  int level;
  std::vector<Step> steps;
};

// In the order in which they are played. A point's id is its guide's id times 100 plus a step number.
const Guide kChain[] = {
    {1001, 1, {100101}},
    {2002, 2, {200201, 200203, 200204, 200206}},
    {1003, 0, {100301}},
    {1004, 0, {100401}},
    {2006, 3, {200601, 200603, 200604, 200606}},
    {3006, 0, {300602}},
    {1007, 4, {100701}},
    {3007, 5, {300701, 300703, 300704, 300705, 300706, clip(300707), 300709}},
    {2008, 0, {200801}},
    {1008, 6, {100801, 100811, 100802, 100803, 100804, clip(100805)}},
    {1009, 0, {100901}},
    {1010, 7, {101001, 101002, 101003, 101004}},
    {1011, 0, {101101, 101102}},
    {1012, 8, {101201, 101202, intro(101211), clip(101203)}},
    {1013, 0, {101301}},
    {2013, 9, {201301}},
    {1014, 10, {101401, 101402, clip(101403)}},
    {2014, 10, {201401, 201402}},
    {1015, 0, {101501}},
    {1017, 11, {101701, 101702}},
    {1018, 12, {101801, 101811, 101802, 101803, 101804, 101814, 101805}},
    {2019,
     12,
     {201901, intro(201902), clip(201921), 201903, 201904, 201905, 201906, 201907, 201908, clip(201909), 201911}},
    {1020, 13, {102001, 102002, 102003}},
    {1021, 15, {102101, intro(102111), clip(102112), 102102}},
    {1022, 15, {102201}},
    {2023, 16, {202301, 202302, 202303, 202304, 202305, 202306, 202307, 202308}},
    {2024, 17, {202401, 202402, 202403, 202404, 202405}},
    {1025, 18, {102501, 102502}},
    {1026, 19, {102601}},
    {1027, 20, {102701, 102702, 102703, 102704}},
    // The masters' exchanges and gifts open together: an exchange, then a gift to a master in his city.
    {1028, 21, {102801, 102811, 102802, 102803, 102804}},
    {2029, 22, {202901, intro(202902), clip(202903)}},
    {1030, 24, {103001, intro(103011), clip(103012), clip(103002), clip(103003)}},
    {2031, 25, {203101, 203102, 203103, 203104, 203105, 203106, 203107, clip(203108)}},
    // Alliances open: to the alliance building, and the first alliance of the list to apply to.
    {2026, 26, {202601, 202602}},
    {3031, 27, {303101, 303103}},
    // The third place of the line-up opens: from the disciples to the recruit hall, and back to fill it, as at 16.
    {2040,
     28,
     {204001, intro(204011), clip(204002), 204003, 204004, 204005, 204006, 204007, 204008, 204009, 204010, 204012}},
    {2032, 28, {203201, intro(203203), clip(203204)}},
    {1032,
     29,
     {103201, 103231, intro(103211), clip(103221), clip(103222), clip(103202), 103203, intro(103212), clip(103204),
      103205}},
    {1034, 30, {103401, intro(103402), clip(103403), clip(103404), clip(103405)}},
    {2041, 35, {talk(204101)}},
    {1050, 39, {105001}},
    {1033, 40, {103301, 103302, 103303}},
    {2033,
     42,
     {203301, intro(203322), clip(203303), 203304, clip(203305), 203306, 203307, 203308, 203309, clip(203310),
      clip(203311), 203321, 203312, clip(203313)}},
    {1060, 49, {106001}},
    {2060, 50, {talk(206001)}},
    {1061, 50, {106101, 106103, clip(106104)}},
    {1062, 51, {106201, 106202, 106203, clip(106204)}},
    {1070, 59, {107001}},
    {2071, 60, {207101, 207103, 207104, 207105, 207106, 207107, 207108, 207109, 207110, 207111}},
    {1080, 69, {108001}},
    {2080, 70, {208001}},
    {1081, 70, {108101, 108112, intro(108103), clip(108104), 108105, clip(108106)}},
    {1082, 70, {108201, 108202}},
    {1090, 79, {109001}},
    {3090, 80, {309001, 309003, 309004, clip(309005), 309006}},
    {1091, 80, {109101, 109102, 109103, 109104, clip(109105), clip(109106)}},
    {1095, 89, {109501}},
    {2090, 100, {209001, 209002, 209003, 209004}},
    {2091, 101, {209101, intro(209102), clip(209103), 209104, intro(209105), clip(209106), clip(209107), clip(209108)}},
    {2095, 119, {talk(209501)}},
};

std::map<int, InfoGuideSystemSingle> linkPoints() {
  std::map<int, InfoGuideSystemSingle> points;
  InfoGuideSystemSingle* previous = nullptr;
  for (const Guide& guide : kChain) {
    for (const Step& step : guide.steps) {
      // A record gets its links one step late, once its successor is known. 200201 gets point
      // 200203 and guide 0; 200206, the last of guide 2002, gets point 100301 and guide 1003.
      if (previous) {
        previous->nextPointID = step.point;
        previous->nextGuideID = previous->guideID == guide.id ? 0 : guide.id;
      }
      // The pointer stays good while the map grows, as std::map does not move its nodes. Point ids
      // must be unique over the whole table, or the later step overwrites the earlier one's
      // record.
      previous = &points[step.point];
      *previous = {.guideID = guide.id, .pointID = step.point, .flashID = step.clip, .isTalk = step.isTalk};
    }
  }
  // The last point has no successor, so its nextPointID stays 0. findGuide knows no guide 1096,
  // which is what ends the walks along the chain.
  previous->nextGuideID = GuideSystemData::maxGuide;
  return points;
}

// Built on first use, so lookups work before init as well. init replaces the contents, and
// pointers handed out by getPoint do not survive that.
std::map<int, InfoGuideSystemSingle>& points() {
  static std::map<int, InfoGuideSystemSingle> all = linkPoints();
  return all;
}

const Guide* findGuide(int id) {
  const auto found = std::find_if(std::begin(kChain), std::end(kChain), [&](const Guide& g) { return g.id == id; });
  return found == std::end(kChain) ? nullptr : found;
}

// Takes the link of the guide's last point and not the table's order, so a redirect of that point
// counts. Null at the end of the chain.
const Guide* following(const Guide& guide) { return findGuide(points().at(guide.steps.back().point).nextGuideID); }

}  // namespace

std::string InfoGuideSystemSingle::talk() const {
  return Lan::has(kBubbleTextBase + pointID) ? Lan::t(kBubbleTextBase + pointID) : std::string();
}

namespace GuideSystemData {

void init() {
  // Each game start links the chain afresh: what an earlier start redirected for its edition or settings is not this
  // one's.
  points() = linkPoints();
  // Only 202903 drops out of guide 2029: the point before it now leads to 103001.
  if (isEdition({kQ7Edition, kKoreanEdition})) redirect(202902, 1030);  // No settings clip.
  // 102804 ends guide 1028, so the whole of guide 2029 drops out of the walks, and
  // getGuideFromLevel(22) then gives 0.
  if (!ConfigManager::settings().guideShowsSettings) redirect(102804, 1030);
}

// An unknown point makes at() throw. The guide must lie further on in the chain: a last point that
// led back would let the walks below go round without end.
void redirect(int pointID, int guideID) {
  InfoGuideSystemSingle& point = points().at(pointID);
  point.nextGuideID = guideID;
  point.nextPointID = firstPoint(guideID);
}

// Both ids must agree: guide 1001 with point 200201 gives null, though the point exists.
const InfoGuideSystemSingle* getPoint(int guideID, int pointID) {
  const auto found = points().find(pointID);
  return found != points().end() && found->second.guideID == guideID ? &found->second : nullptr;
}

int firstPoint(int guideID) {
  const Guide* guide = findGuide(guideID);
  return guide ? guide->steps.front().point : 0;
}

int levelOf(int guideID) {
  const Guide* guide = findGuide(guideID);
  return guide ? guide->level : 0;
}

int maxLevel() {
  int highest = 0;
  for (const Guide& guide : kChain) highest = std::max(highest, guide.level);
  return highest;
}

bool needSkip(int guideID) {
  const Guide* guide = findGuide(guideID);
  return guide && guide->steps.front().isTalk && ConfigManager::areaLan != kAreaTaiwan;
}

bool offeredNowhere(int pointID) {
  constexpr int kPoints[] = {102201, 202308, 106203, 106204};
  return std::find(std::begin(kPoints), std::end(kPoints), pointID) != std::end(kPoints);
}

bool canForceJump(int guideID, int level) { return findGuide(guideID) && level >= levelOf(guideID); }

// Walks the links from the first guide. Level 10 gives 1014, not 2014 behind it, and level 14,
// which no guide has, gives 0.
int getGuideFromLevel(int level) {
  const Guide* guide = findGuide(firstGuide);
  while (guide && guide->level != level) guide = following(*guide);
  return guide ? guide->id : 0;
}

// Walks forward from b: 1003 is found after 2002, while the search for 2002 from 1003 runs off the
// end and gives false. A guide is not after itself.
bool ABackB(int a, int b) {
  const Guide* guide = findGuide(b);
  while (guide && guide->id != a) guide = following(*guide);
  return guide && a != b;
}

}  // namespace GuideSystemData
