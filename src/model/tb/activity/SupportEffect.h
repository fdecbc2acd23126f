// The bonus that support gives a fighter of the cross-server tournament.
#pragma once

#include "model/tb/Columns.h"

struct SupportEffect : RefCounted {
  explicit SupportEffect(const Value& row);

  // The bonus line; `add` is false for support that weakens.
  std::string getMsg(bool add) const;

  bool hasData = false;
  double base_effect = 0;  // Fractions: 0.05 is five percent.
  double formation_effect = 0;
};
