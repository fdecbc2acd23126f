#include "view/ui/xiangyangkillaward/BossAwardWindow.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"

namespace {

constexpr uint32_t kAreaFill = 0xBBAB9C, kAreaLine = 0xA38978;
constexpr double kInset = 10;

}  // namespace

void BossAwardWindow::dispose() {
  sheet_ = nullptr;
  RSprite::dispose();
}

void BossAwardWindow::loadSheet(const std::string& stem) {
  sheet_ = DialogSheet::open(*this, stem, [this] { build(); });
}

Ref<Sprite> BossAwardWindow::addListArea(const Rect& area, Size view) {
  add<Sprite>()->graphics().lineStyle(1, kAreaLine).beginFill(kAreaFill).drawRect(area).endFill();
  const auto rows = make<Sprite>();
  add<RVScrollBar>(area.x + kInset, area.y + kInset, view.width, view.height, rows);
  return rows;
}

void BossAwardWindow::open(const std::string& title) {
  const auto dialog = PAlertPanel::showMyPanel(kDialogKind, this, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(sheet_->getBitmap(title));
  dialog->autoShow();
}
