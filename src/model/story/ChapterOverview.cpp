/*
 * Builds a chapter's stage list from the server's answer, padded with locked stages, and finds the
 * stage to fight next. The counts of bosses, not the length of the list, drive both the padding
 * and the choice.
 */
#include "model/story/ChapterOverview.h"

#include <algorithm>

#include "model/story/ZhangjieTools.h"

namespace {

constexpr int64_t kMaxPlaceholders = 100;  // Far beyond any real chapter.

ChapterOverview::Stage readStage(const Value& entry) {
  ChapterOverview::Stage stage{HeroData(entry["guanqia"]), entry["award"]["drop"], {}};
  for (const auto& [name, amount] : entry["resource"].entries()) {
    if (amount.toInt64() > 0) stage.resources.push_back({name, amount.toInt64()});
  }
  return stage;
}

}  // namespace

int ChapterOverview::reachedChapter(int playerChapter) {
  // Must come first: the prologue's 99 would otherwise pass for a finished story and give 45.
  if (playerChapter == ZhangjieTools::kPrologue) return playerChapter;
  return playerChapter <= 0 || playerChapter >= over_chapterID ? over_chapterID - 1 : playerChapter;
}

ChapterOverview::ChapterOverview(const Value& answer)
    : chapterId(answer["chapter_id"].toInt()),
      anyAwardWaits(answer["can_get_chapter_award"].toInt() > 0),
      awardTaken(answer["receive_chapter_award"].toInt() != 0),
      award(answer["chapter_award"]),
      canGoOn(answer["go_on"].toInt() != 0),
      bossCount(answer["boss_num"].toInt()),
      defeatedCount(answer["now_num"].toInt()),
      listsStages(!answer["guanqia"].empty()) {
  for (const Value& entry : answer["guanqia"]) stages.push_back(readStage(entry));
  Stage locked;
  locked.hero.status = HeroData::kLocked;
  // Ten bosses with three defeated add seven. The difference is taken in 64 bits so that it cannot
  // overflow, and a negative one adds nothing.
  stages.insert(stages.end(), std::clamp<int64_t>(int64_t{bossCount} - defeatedCount, 0, kMaxPlaceholders), locked);
}

const ChapterOverview::Stage* ChapterOverview::nextStage() const {
  // Three defeated of ten gives index 3, ten of ten gives 9, and none of none gives -1, hence
  // null.
  const int index = defeatedCount < 0 ? 0 : defeatedCount == bossCount ? bossCount - 1 : defeatedCount;
  return index >= 0 && index < std::ssize(stages) ? &stages[index] : nullptr;
}
