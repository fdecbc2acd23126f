// The advice on one roaming boss, from its row of the boss guide table.
#pragma once

#include "ui/base/RSprite.h"

class Value;

class GLChuangdangBar : public RSprite {
 public:
  GLChuangdangBar(CBigImages& sheet, const Value& row);
};
