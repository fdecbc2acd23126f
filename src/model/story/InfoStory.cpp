/*
 * Fetches story rows and answers where the story ends or pauses.
 */
#include "model/story/InfoStory.h"

#include <algorithm>

#include "model/tb/TbResourceManager.h"

namespace {

constexpr int kChapterAfterTheEnd = 46;
constexpr int kPauses[] = {1000170, 1000340, 1000660, 1000811, 1000980, 1010160, 1010320,
                           1010480, 1011160, 1011330, 1011470, 1012140, 30011000};

}  // namespace

Ref<StoryTb> InfoStory::getStory(int id, int chapterID) {
  const auto row = getTb<StoryTb>(id);
  // The chapter comes from the caller, not from the row.
  if (row) row->chapterID = chapterID;
  return row;
}

bool InfoStory::isOver(int storyID, int chapterID) {
  // Both ids must be 0; a story id of 0 within chapter 5 is not the end.
  return (storyID == 0 && chapterID == 0) || chapterID == kChapterAfterTheEnd;
}

bool InfoStory::pausesAfter(const StoryTb& row) {
  // A listed id pauses only if its row is a talk.
  return row.type == StoryTb::kTalk && std::ranges::find(kPauses, row.id) != std::end(kPauses);
}
