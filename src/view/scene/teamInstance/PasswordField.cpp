/*
 * Builds a room-password entry inside a given parent: a framed well first, then the input field
 * over it. The caller gets the field back and can change its text, colour or masking afterwards.
 */
#include "view/scene/teamInstance/PasswordField.h"

#include "ui/text/PInputText.h"

namespace teamInstance::PasswordField {

namespace {

constexpr uint32_t kFrame = 0x8A5A2B;
constexpr uint32_t kWell = 0xFFF8E8;
constexpr double kFrameMargin = 4;

}  // namespace

Ref<PInputText> add(RSprite& parent, Point at) {
  const auto frame = parent.add<Sprite>();
  frame->graphics().lineStyle(2, kFrame);
  frame->graphics().beginFill(kWell);
  // The frame grows by the margin on each side: with the field at (158, 140) and 275 by 34, it
  // starts at (154, 136) and measures 283 by 42.
  frame->graphics().drawRect(at.x - kFrameMargin, at.y - kFrameMargin, kSize.width + 2 * kFrameMargin,
                             kSize.height + 2 * kFrameMargin);
  const auto field = parent.add<PInputText>(at.x, at.y);
  field->setWH(kSize.width, kSize.height);
  field->setMaxChars(kMaxDigits);
  field->setRestrict("0-9");
  field->setPassword(true);
  field->setAlign(TextAlign::Center);
  return field;
}

}  // namespace teamInstance::PasswordField
