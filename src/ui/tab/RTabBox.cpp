/*
 * Shows one of two images for a tab, and turns a click into a sound and TAB_CLICK_EVENT. The click
 * does not select the tab here; that is left to whoever listens.
 */
#include "ui/tab/RTabBox.h"

#include "core/sound/SoundManager.h"
#include "platform/display/InputEvents.h"
#include "ui/button/StateImages.h"

RTabBox::RTabBox(std::string type) : type(std::move(type)), face_(add<StateImages>()) {
  on(Mouse::kClick, [this] {
    SoundManager::getInstance().playTexiaoSound("change_tab");
    emit(TAB_CLICK_EVENT);
  });
}

void RTabBox::loadSwf(const std::string& upPath, const std::string& downPath) {
  face_->load({upPath, downPath}, StateImages::Source::SharedCache);
}

void RTabBox::setBmpList(Ref<BitmapData> up, Ref<BitmapData> down) { face_->set({std::move(up), std::move(down)}); }

void RTabBox::setSelected(bool selected) {
  selected_ = selected;
  // Tapping the tab that is already selected therefore neither plays the sound nor raises the
  // event.
  setMouseEvent(!selected, InputOff::kChosen);
  face_->render(selected ? StateImages::GOTO_OVER : StateImages::GOTO_OUT);
}
