/*
 * Rebuilds the page's books from its entries at each render and passes a click on one to the
 * owner's callback.
 */
#include "view/scene/library/panels/SelectSkillItem.h"

#include "platform/display/InputEvents.h"
#include "view/scene/library/panels/BookPanel.h"

namespace {

constexpr int kPerRow = 4;
constexpr double kGap = 50;
constexpr double kRowPitch = 211;

}  // namespace

void SelectSkillItem::render() {
  disposeChildren();
  books_.clear();
  if (isNull()) return;
  // Counts only the books made, so a null entry leaves no hole: the sixth book, i = 5, gets x 200
  // and y 211.
  int i = 0;
  for (const auto& entry : data()) {
    if (!entry) continue;
    const auto book = addChild(make<BookPanel>(entry));
    book->setPosition((i % kPerRow) * (BookPanel::kWidth + kGap), (i / kPerRow) * kRowPitch);
    listen(book, Mouse::kClick, [this, entry] {
      if (onPick_) onPick_(entry);
    });
    books_.push_back(book);
    ++i;
  }
}
