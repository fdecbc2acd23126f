// The ranking window of the battle's end: the alliances by points with their awards, and the members of the
// player's alliance by contribution with the honour each gained, on two tabs. Closing it leaves for the home city.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class CBigImages;
class RTabListPanel;

class ABRankAward : public RSprite {
 public:
  static constexpr int kWidth = 770, kHeight = 640;
  static constexpr char kJifen[] = "jifen", kGongxian[] = "gongxian";

  static ABRankAward& getInstane() { return singleton<ABRankAward>(); }

  ABRankAward() : RSprite(true) {}

  // Queues the window behind the battle's other notices; it opens on the points tab.
  void show();
  void dispose() override;

  Ref<CBigImages> bigImages;

 private:
  void build();
  void showTab(const std::string& type);

  std::string tab_;
  Ref<RTabListPanel> tabs_;
};
