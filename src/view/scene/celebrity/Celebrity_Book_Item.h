// A cell of the city's skill list: a frame and the skill box of one skill, or the empty picture.
#pragma once

#include "ui/list/BasicMoveBox.h"
#include "view/scene/celebrity/CelebrityCityScene.h"

class MingrenInfoSkillBox;

class Celebrity_Book_Item : public BasicMoveBox<CelebrityCityScene::SkillEntry> {
 public:
  Celebrity_Book_Item();
  // Lets the skill box restart or stop its glow.
  void refreshData();
  const Ref<MingrenInfoSkillBox>& box() const { return box_; }

 private:
  void showData() override;

  Ref<RSprite> content_;
  Ref<MingrenInfoSkillBox> box_;
};
