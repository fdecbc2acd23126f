// Spells a slot's condition out, for a player who has nobody that fits it.
#pragma once

#include "ui/base/RSprite.h"

struct ExchangeDiziConditionObj;

class ConditionCard : public RSprite {
 public:
  ConditionCard(const Ref<CBigImages>& sheet, const ExchangeDiziConditionObj& condition);
};
