// An item of the vertical book list: one Book. Given the atlas it makes its book, given an entry it shows it.
#pragma once

#include "gpu/list/wheel/CMoveVerticalBaceItem3D.h"

class Book;
class CTextureAtlas;

class Library_CMoveVerticalBaceItem : public CMoveVerticalBaceItem3D {
 public:
  void setData(AnyRecord record) override;
  void is_render() override;
  void dispose() override;

  const Ref<Book>& book() const { return book_; }

 private:
  void makeBook(const Ref<CTextureAtlas>& atlas);

  Ref<Book> book_;
  bool sealed_ = false;
};
