// The player's standing in the current chapter: the answer of "StoryService.getStoryStatus".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/drop/DropRecord.h"
#include "model/story/InfoGuanqiaNpcData.h"

struct InfoGetStoryData {
  struct Pet {
    int id = 0;
    int color = 0;
    int star = 0;
    std::string name;
  };
  struct BossAward {
    DropList drops;
    std::vector<std::pair<std::string, double>> resources;  // Amounts above 0, by the server's name of the balance.
  };

  InfoGetStoryData() = default;
  explicit InfoGetStoryData(const Value& content);

  bool allPassed() const;
  // The first stage that is not passed, or else the last one.
  InfoGuanqiaNpcData target() const;

  int storyID = 0;
  int chapterID = 0;
  std::vector<InfoGuanqiaNpcData> npcList;  // In the chapter's order.
  InfoGuanqiaNpcData boss;
  std::optional<Pet> petShow;  // The player's best.
  std::optional<BossAward> bossAward;
  bool hasFirstKill = false;  // Somebody has beaten the boss, so there are reports to learn from.
};
