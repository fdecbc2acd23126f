// What the server tells of one chapter: its stages, the player's progress in it and its award.
#pragma once

#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "model/story/HeroData.h"

struct ChapterOverview {
  static constexpr int over_chapterID = 46;  // The player's chapter once the story is over.

  struct Resource {
    std::string name;
    int64_t num = 0;
  };
  struct Stage {
    HeroData hero;
    DropList drops;
    std::vector<Resource> resources;  // Those above 0, in the server's order.
  };

  // The last chapter that a player with this chapter id has reached.
  static int reachedChapter(int playerChapter);

  explicit ChapterOverview(const Value& answer);

  // The stage that the player fights next, or the last one of a finished chapter; null when the list lacks it.
  const Stage* nextStage() const;

  int chapterId = 0;
  bool anyAwardWaits = false;  // In any chapter.
  bool awardTaken = false;
  DropList award;
  bool canGoOn = false;
  int bossCount = 0;
  int defeatedCount = 0;
  bool listsStages = false;   // False when `stages` holds placeholders only.
  std::vector<Stage> stages;  // Followed by a locked placeholder for each boss not yet defeated.
};
