// The count header of the line-up adjust list: which list it is, and how many rows against the list's size.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;

namespace rescuegirls {

class ChangeListTitle : public RSprite {
 public:
  static constexpr int kDisciples = 0, kSkills = 1, kPets = 2, kXinfas = 3;

  explicit ChangeListTitle(Arg<CBigImages> sheet);
  void update(int type, int num);
  static int total(int type);
  const Ref<TextField>& text() const { return text_; }

 private:
  Ref<CBigImages> sheet_;
  Ref<RSprite> title_;
  Ref<TextField> text_;
};

}  // namespace rescuegirls
