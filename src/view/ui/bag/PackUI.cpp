#include "view/ui/bag/PackUI.h"

#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/bag/PackPanel.h"

void PackUI::onShow(const Value& data) {
  initUI();
  jump_ = InfoSystemJump::fromData(data);
  isShowComplete_ = false;
  onDispose([this] { content_ = nullptr; });
  loadSheet("assets/images/ui/packUI/packUI", [this] {
    addPicture({327, 0}, sheet_, "title");
    content_ = add<PackPanel>(sheet_);
  });
}

void PackUI::showComplete() {
  isShowComplete_ = true;
  if (content_) content_->nudge();
}

void PackUI::onBtnClose() {
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  BasicUI::onBtnClose();
}
