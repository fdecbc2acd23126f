// The fishing ranking: today's and yesterday's fishers by points, each with the reward of his rank, and the claim of
// yesterday's reward. A new dialog at each opening.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class FishRankBar;
class PBmpButton;

struct InfoFishRank {
  explicit InfoFishRank(const Value& row)
      : rank(row["rank"].toInt()),
        uid(row["uid"].toInt()),
        zm_name(row["zm_name"].toString()),
        alliance_name(row["alliance_name"].toString()),
        fish_rank(row["fish_rank"].toInt()),
        drop_info(row["drop_info"]) {}

  int rank;
  int uid;
  std::string zm_name;
  std::string alliance_name;
  int fish_rank;
  Value drop_info;
};

class FishRank : public RSprite {
 public:
  static constexpr char SERVICE_FISH_TOP[] = "AllianceActivityService.fishTop";
  static constexpr char SERVICE_FISH_TOP_AWARD[] = "AllianceActivityService.getFishTopAward";

  static void open();
  // Use `open`.
  FishRank();

  void creatList(const std::vector<InfoFishRank>& rows);

 private:
  void showDialog();
  void choose(const std::string& tab);
  void claim();

  Ref<CBigImages> sheet_;
  std::vector<InfoFishRank> today_;
  std::vector<InfoFishRank> yesterday_;
  int get_reward_ = 0;
  Ref<Sprite> rows_;
  std::vector<Ref<FishRankBar>> bars_;
  Ref<PBmpButton> claim_;
  std::string tab_;
};
