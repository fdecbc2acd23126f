// What the boss of the chapter gives: its drops and resources in a scrolling grid.
#pragma once

#include "model/story/InfoGetStoryData.h"
#include "ui/base/RSprite.h"

struct NPCTb;

class PanelBossAward : public RSprite {
 public:
  // Queues the dialog.
  static void show(CBigImages& sheet, const NPCTb& boss, const InfoGetStoryData::BossAward& award);

  PanelBossAward(CBigImages& sheet, const NPCTb& boss, const InfoGetStoryData::BossAward& award);

 private:
  RSprite& addCell();
  void addDrop(const DropRecord& drop);
  void addResource(const std::string& key, double amount);

  Ref<RSprite> grid_;
};
