// The six bonuses that a formation gives, and the way the formation screens write them.
#pragma once

#include <array>
#include <string>

#include "platform/data/Value.h"

struct FormationStarTb;

struct ZFEffect {
  struct Line {
    std::string name;
    double value;
  };

  // A missing object or key gives 0.
  static ZFEffect from(const Value& effect);
  static ZFEffect from(const FormationStarTb& row);

  // Without the fractions.
  ZFEffect whole() const;
  void add(const ZFEffect& other, double share);

  // In the order in which the screens list them.
  std::array<Line, 6> lines() const;
  // All six, one to a line.
  std::string totalsHtml(const std::string& indent = {}) const;
  // Those above 0, `perLine` to a line; with `asZero` each reads "+0".
  std::string raisedHtml(int perLine = 6, bool asZero = false) const;

  double hp = 0, attack = 0, defense = 0, shenfa = 0, bone = 0, in_force = 0;
};
