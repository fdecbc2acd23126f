// The soul tab: the current pet in the ring of its souls, the position heads with a fourth for the pets outside the
// line-up, the talismans owned and the chosen soul's details. It owns the two animation sheets of the souls.
#pragma once

#include "ui/base/RSprite.h"

class CBigImages;

class PetSoulUI : public RSprite {
 public:
  PetSoulUI();
  ~PetSoulUI() override;
  void dispose() override;

  // The tab on screen, while there is one.
  static PetSoulUI* current() { return shown_; }

  const Ref<CBigImages>& texiaoNormalImg() const { return normal_; }
  const Ref<CBigImages>& texiaoSelectImg() const { return select_; }

 private:
  void build();

  static inline PetSoulUI* shown_ = nullptr;
  Ref<CBigImages> normal_;
  Ref<CBigImages> select_;
  Ref<TextField> talismans_;
};
