/*
 * Feeds one Book from two kinds of record: a bare atlas prepares a blank book, an entry fills it,
 * and both go through makeBook, which makes the book once. The seal flag of the last entry is
 * kept, so a later atlas record draws the blank in that state.
 */
#include "view/scene/library/books/Library_CMoveVerticalBaceItem.h"

#include "gpu/list/wheel/CMoveVertical3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/skill/InfoSkillEntry.h"
#include "view/scene/library/books/Book.h"

void Library_CMoveVerticalBaceItem::makeBook(const Ref<CTextureAtlas>& atlas) {
  if (book_) return;
  book_ = add<Book>(atlas);
  book_->setHolderLeast(CMoveVertical3D::kEdgeScale);
}

void Library_CMoveVerticalBaceItem::setData(AnyRecord record) {
  // This branch returns early, so the base class receives only the other records.
  if (const auto atlas = record.as<CTextureAtlas>()) {
    makeBook(atlas);
    book_->initPanle(nullptr, false, sealed_);
    return;
  }
  CMoveVerticalBaceItem3D::setData(record);
  const auto entry = record.as<InfoSkillEntry>();
  if (!entry) return;
  sealed_ = entry->isSealed;
  const auto atlas = entry->textureAtls.as<CTextureAtlas>();
  if (!atlas) return;
  makeBook(atlas);
  book_->initPanle(entry, false, sealed_);
  book_->addicon();
}

void Library_CMoveVerticalBaceItem::is_render() {
  CMoveVerticalBaceItem3D::is_render();
  if (book_) book_->addicon();
}

void Library_CMoveVerticalBaceItem::dispose() {
  book_.reset();
  CMoveVerticalBaceItem3D::dispose();
}
