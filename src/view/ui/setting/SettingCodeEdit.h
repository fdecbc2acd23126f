// The dialog in which the player enters a friend's invite code.
#pragma once

#include "ui/base/RSprite.h"

class SettingCodeEdit : public RSprite {
 public:
  // Gets the code that the server has bound.
  using BoundHandler = std::function<void(const std::string& inviter)>;

  static void open(BoundHandler onBound);

  SettingCodeEdit() : RSprite(true) {}

 private:
  void build(const BoundHandler& onBound);

  Ref<CBigImages> sheet_;
};
