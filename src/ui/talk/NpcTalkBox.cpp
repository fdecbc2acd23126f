/*
 * Lays the speaker's name and a self-typing line over a background image.
 */
#include "ui/talk/NpcTalkBox.h"

#include <algorithm>

#include "ui/loaders/PSwfBitmap.h"

NpcTalkBox::NpcTalkBox() : RSprite(true) {
  addImage({}, "assets/images/ui/mainLine/mainLine_talkBg_bmp.png");
  name_ = addLabel({20, 5}, {}, {.color = TypedText::kColor});
  body_ = addAt<TypedText>({30, 40}, 400);
}

void NpcTalkBox::update(const std::string& name, const std::string& line) {
  constexpr int kNameMiddle = 90;
  name_->setText(name);
  constexpr double kNameMargin = 8;
  // Centred on 90 but kept at 8 or more: a name 100 wide starts at 40, one 180 wide at 8 rather
  // than 0.
  name_->setX(std::max(kNameMiddle - name_->width() / 2, kNameMargin));
  body_->start(line);
}
