// The four rankings of one answer, parsed and sorted once.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

// The first kill of one story boss; `userName` is empty while the boss stands.
struct InfoRankKill {
  explicit InfoRankKill(const Value& entry);
  bool operator==(const InfoRankKill&) const = default;

  int pkId = 0;
  int uid = 0;
  int bossId = 0;
  std::string userName;
  int chapterId = 0;
  int level = 0;
  std::string bossName;
  int bossLv = 0;
  std::string chapterName;
};

struct InfoRankLevel {
  explicit InfoRankLevel(const Value& entry)
      : uid(entry["uid"].toInt()),
        level(entry["level"].toInt()),
        userName(entry["user_name"].toString()),
        ranking(entry["ranking"].toInt()),
        power(entry["power"].toNumber()) {}
  bool operator==(const InfoRankLevel&) const = default;

  int uid;
  int level;
  std::string userName;
  int ranking;  // 0: not ranked.
  double power;
};

// One entry of the combat power ranking.
struct InfoRankBottle {
  explicit InfoRankBottle(const Value& entry)
      : uid(entry["uid"].toInt()),
        user_name(entry["user_name"].toString()),
        ranking(entry["ranking"].toInt()),
        power(entry["power"].toInt()),
        level(entry["level"].toInt()) {}
  bool operator==(const InfoRankBottle&) const = default;

  int uid;
  std::string user_name;
  int ranking;  // 0: not ranked.
  int power;
  int level;
};

struct InfoRankPanel {
  explicit InfoRankPanel(const Value& content);

  std::vector<InfoRankKill> killList;  // Bosses that stand, highest first; then first kills, latest boss first.
  std::vector<InfoRankLevel> levelList;
  std::vector<InfoRankBottle> battleList;
  std::vector<Value> petList;
  InfoRankLevel userLevel;
  InfoRankBottle userBattle;
};
