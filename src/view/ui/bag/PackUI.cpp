#include "view/ui/bag/PackUI.h"

#include "ui/alert/PAlertObject.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/bag/PackPanel.h"

void PackUI::onShow(const Value& data) {
  initUI();
  jump_ = InfoSystemJump::fromData(data);
  isShowComplete_ = false;
  onDispose([this] { content_ = nullptr; });
  loadSheet("assets/images/ui/packUI/packUI", [this] {
    // The offer of an item that a refused use asks for, and any other dialog, its ribbon over the bag's name.
    PAlertObject::keepTitlesClearOf(*addPicture({327, 0}, sheet_, "title"));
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
