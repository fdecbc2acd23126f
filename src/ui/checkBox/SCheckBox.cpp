/*
 * Keeps a ticked state that a click flips once the test, if there is one, agrees. Clicks and
 * callers both go through setSelectedStauts, which draws the state before it calls the handler.
 */
#include "ui/checkBox/SCheckBox.h"

#include "platform/display/InputEvents.h"
#include "ui/button/StateImages.h"

SCheckBox::SCheckBox(Ref<BitmapData> unticked, Ref<BitmapData> ticked, ChangeHandler onChange, bool selected,
                     std::function<bool()> validate)
    : RSprite(true), face_(add<StateImages>()) {
  face_->set({std::move(unticked), std::move(ticked)});
  setSelectedStauts(selected);
  // Stored only after the first state is set, so construction does not reach the caller's handler.
  onChange_ = std::move(onChange);
  on(Mouse::kClick, [this, validate = std::move(validate)] {
    if (!validate || validate()) setSelectedStauts(!selected_);
  });
}

void SCheckBox::dispose() {
  onChange_ = nullptr;
  RSprite::dispose();
}

void SCheckBox::setSelectedStauts(bool selected) {
  selected_ = selected;
  face_->render(selected ? StateImages::GOTO_OVER : StateImages::GOTO_OUT);
  const ChangeHandler handler = onChange_;  // It may dispose the box.
  handler(selected);
}
