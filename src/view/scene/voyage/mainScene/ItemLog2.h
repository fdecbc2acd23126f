// A link of the empty voyage log: a text with an arrow; a tap anywhere on the row follows it.
#pragma once

#include <string>

#include "platform/base/Job.h"
#include "ui/base/RSprite.h"

class ItemLog2 : public RSprite {
 public:
  explicit ItemLog2(std::string text = {}, Action onTap = {});
};
