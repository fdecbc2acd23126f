/*
 * Builds a point's talk from the matching rows of a constant table, with the texts looked up
 * through Lan at each call.
 */
#include "view/guide/GuideNpcTalkData.h"

#include "core/Lan.h"

namespace {

struct TalkLine {
  int pointID;
  int bust;
  uint32_t nameText;
  uint32_t lineText;
};

constexpr TalkLine kLines[] = {
    {204101, 66000000, 50001, 50002}, {206001, 66000002, 50003, 50004}, {206001, 66000002, 50003, 50005},
    {209501, 66000003, 50006, 50007}, {209501, 66000003, 50006, 50008},
};

}  // namespace

std::vector<InfoGuideNpcTalkSingle> GuideNpcTalkData::getTalkList(int pointID) {
  std::vector<InfoGuideNpcTalkSingle> lines;
  // Table order is speaking order: 206001 gives 50004, then 50005. An unlisted point gives an
  // empty list.
  for (const TalkLine& line : kLines) {
    if (line.pointID == pointID) lines.push_back({line.bust, Lan::t(line.nameText), Lan::t(line.lineText)});
  }
  return lines;
}
