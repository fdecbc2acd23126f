/*
 * Shows a SteppedValue as a whole number. The player's steps arrive through changed and go on to
 * the handler, while setInitData only rewrites the field.
 */
#include "ui/chooser/SAccelerateSteper.h"

#include <algorithm>

#include "platform/data/Strings.h"

SAccelerateSteper::SAccelerateSteper(int value, int min, int max, ChangeHandler onChange)
    : RSprite(true), onChange(std::move(onChange)) {
  number_.addArrows(0, 190, 0);
  field_ =
      addLabel({60, 13}, {}, {.color = 0xFF6204, .size = 28, .width = 68, .align = TextAlign::Center, .wrap = true});
  field_->setBackground(0xFFFFFF);
  field_->setBorder(0x333333);
  setInitData(value, min, max);
}

void SAccelerateSteper::dispose() {
  onChange = nullptr;
  RSprite::dispose();
}

void SAccelerateSteper::setInitData(int value, int min, int max) {
  // The reset caps the value at the highest only, so it is raised here: 2 with a minimum of 5
  // becomes 5.
  number_.reset(std::max(value, min), min, max);
  field_->setText(concat(num_curr()));
}

void SAccelerateSteper::changed() {
  field_->setText(concat(num_curr()));
  // A copy, since the handler may dispose the stepper and so clear the member.
  if (const ChangeHandler handler = onChange) handler(num_curr());
}
