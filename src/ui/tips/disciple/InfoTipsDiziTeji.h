// What the trait tooltip shows of a hero.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

struct InfoDiziNpc;

struct InfoTipsDiziTeji : RefCounted {
  InfoTipsDiziTeji() = default;
  explicit InfoTipsDiziTeji(const InfoDiziNpc& disciple);

  bool getBuffOpen(int buffId) const;

  std::string name;
  int colors = 0;
  int teji = 0;                                // The buff of the special trait; 0 for none.
  std::vector<int> buff;                       // The combination buffs.
  std::optional<std::map<int, bool>> dicBuff;  // Which are in force; without it, all are.
};
