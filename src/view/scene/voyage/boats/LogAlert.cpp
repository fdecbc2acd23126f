/*
 * Builds one item for each row of the answer, stacks them in a holder behind a scroll bar, and
 * shows itself in a dialog from the constructor.
 */
#include "view/scene/voyage/boats/LogAlert.h"

#include "platform/display/Sprite.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/boats/ItemLog.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"

namespace voyage {

namespace {

constexpr Rect kRows{0, 40, 600, 300};
constexpr double kRowPitch = 60;

}  // namespace

LogAlert::LogAlert(const Value& rows) : RSprite(true) {
  const auto holder = make<Sprite>();
  if (rows.isList()) {
    for (int i = 0; i < std::ssize(rows); ++i) {
      // Rows stand at y = 0, 60, 120 and so on; the 300 high window fits five before scrolling is
      // needed.
      const auto row = holder->addAt<ItemLog>({0, i * kRowPitch});
      row->setData(rows[i]);
      rows_.push_back(row);
    }
  }
  add<RVScrollBar>(kRows.x, kRows.y, kRows.width, kRows.height, holder, true);
  const auto dialog = PAlertPanel::showMyPanel(kQueue, this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(VoyageBoatUI::getInstance().bigImages()->getBitmap("alert/title_log"));
  dialog->autoShow();
}

void LogAlert::dispose() {
  RSprite::dispose();
  // Drops this list's own references to the rows as well.
  rows_.clear();
}

}  // namespace voyage
