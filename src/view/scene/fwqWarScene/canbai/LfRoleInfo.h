// The champion at the worship: bust, level and power, name and home server.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;

class LfRoleInfo : public RSprite {
 public:
  explicit LfRoleInfo(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {}
  void update(const Value& entry);

 private:
  Ref<CBigImages> sheet_;
};
