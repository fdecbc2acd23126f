/*
 * Draws one cell of the mail list and keeps its read mark current. render rebuilds the cell from
 * its row, while showState repaints just the icon and the highlight, so a change of selection
 * needs no rebuild. Announcements take their read state from the saved file, player mail from the
 * flag in the row.
 */
#include "view/ui/mail/EmailListBar.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/mail/InfoEmailManager.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr uint32_t kTextSender = 31094;
constexpr uint32_t kTextTitle = 31095;
constexpr const char* kInk = ColorManager::HTML_COLOR_BLACK;
constexpr double kTextX = 76;

}  // namespace

void EmailListBar::setSelect(bool selected) {
  selected_ = selected;
  // The chosen mail shows already: a tap on it would change nothing, and a press on it still turns the page.
  setMouseEvent(!selected, InputOff::kChosen);
  InfoEmailListSingle& row = *data();
  // The read mark is stored before showState, which reads it back for the icon.
  if (selected && row.isSystem) file_->saveSys(row.id, row.time);
  if (selected && !row.isSystem) row.read = 1;
  if (isRender()) showState();
}

void EmailListBar::render() {
  disposeChildren();
  if (isNull()) return;
  addPicture({}, sheet_, "bg_bar");
  highlight_ = addPicture({}, sheet_, "select_bar");
  icon_ = addAt<Bitmap>({14, 20});
  showState();

  const InfoEmailListSingle& row = *data();
  const LabelStyle style{.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = 296};
  if (row.isSystem) {
    addLabel({kTextX, 30}, row.title, style);
    return;
  }
  // A player's text is shown as typed, tags included; text from other senders keeps its markup.
  const auto html = [&](const std::string& text) { return row.isFromPlayer() ? escapeHtml(text) : text; };
  addLabel({kTextX, 13}, Lan::t(kTextSender, kInk, html(row.from)), style);
  addLabel({kTextX, 47}, Lan::t(kTextTitle, kInk, html(row.title)), style);
}

void EmailListBar::showState() {
  const InfoEmailListSingle& row = *data();
  // An announcement is read up to the saved time: with 100 saved, a row of the same id at time 120
  // is unread again.
  const bool isRead = row.isSystem ? row.time <= file_->getSys(row.id) : row.read == 1;
  icon_->setBitmapData(sheet_->getBitmapData(isRead ? "icon_read" : "icon_unread"));
  highlight_->setVisible(selected_);
}
