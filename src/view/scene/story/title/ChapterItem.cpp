/*
 * Keeps two pictures, book title and part number, and points both at new files whenever the
 * chapter changes.
 */
#include "view/scene/story/title/ChapterItem.h"

#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr Point kTitleAt{-140, -40};
constexpr Point kNumberAt{80, -30};

}  // namespace

ChapterItem::ChapterItem(int chapterID, std::string titleFolder)
    : titleFolder_(std::move(titleFolder)), title_(addImage(kTitleAt, {})), number_(addImage(kNumberAt, {})) {
  updateChapterID(chapterID);
}

void ChapterItem::updateChapterID(int chapterID) {
  const auto title = ZhangjieTools::getZhangjieIndexByChapterID(chapterID);
  if (!title) return;
  title_->update(title->bookPicture(titleFolder_));
  number_->update(title->partPicture());
}

// The offset counts from kNumberAt and not from the present position, so repeated calls do not add
// up.
void ChapterItem::updateNumOffset(double dx, double dy) { number_->setPosition(kNumberAt + Point(dx, dy)); }
