// One chapter's cell in the martial record.
#pragma once

#include "model/story/ChapterRecord.h"
#include "ui/list/BasicPageRender.h"

class RButton;

class ItemPageMove : public BasicPageRender<ChapterRecord> {
 public:
  // Its button was tapped, to take the award or to preview it.
  static constexpr EventType<> GET_AWARD{"get_award", true};

  explicit ItemPageMove(Ref<CBigImages> sparkleSheet);

  // Takes the button and its sparkle away.
  void showAwardTaken();

 private:
  void render() override;
  Ref<RButton> addButton();

  Ref<CBigImages> sparkleSheet_;
  Ref<RSprite> buttonLayer_;
};
