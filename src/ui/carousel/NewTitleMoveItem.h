// A tile of the title strip: one level of the wandering screen.
#pragma once

#include "ui/base/RUIComponent.h"

struct TitleLevel {
  int level = 0;
  int drop_level = 0;
};

class NewTitleMoveItem : public RUIComponent {
 public:
  // `band` is the dark band behind the selected tile's text.
  NewTitleMoveItem(TitleLevel record, Ref<BitmapData> band);

  const TitleLevel& data() const { return record_; }
  void select(bool selected);

 private:
  const TitleLevel record_;
  Ref<RSprite> selectedLook_;
  Ref<TextField> plainText_;
};
