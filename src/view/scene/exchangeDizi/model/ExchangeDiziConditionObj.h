// One of the four disciples that an offer asks for, and the one put forward for it. A 0 asks for nothing.
#pragma once

#include <optional>

#include "view/scene/exchangeDizi/model/DiziSimpleInfo.h"

struct ExchangeDiziConditionObj {
  // `Untrained`: the right hero, quality and trait, but short of level or stars.
  enum class Match { None, Untrained, Full };

  static ExchangeDiziConditionObj parse(const Value& offer, int index);

  Match matchCondition(const DiziSimpleInfo& disciple) const;

  int index = 0;  // The slot, from 1.
  int diziId = 0;
  int diziBuffer = 0;  // The special trait.
  int diziRate = 0;
  int diziColor = 0;
  int diziLevel = 0;
  int dizi_buff_rate = 0;  // The slot's weight when the new hero inherits a trait.
  std::optional<DiziSimpleInfo> select_dizi;
};
