// The battles that the guide of a chapter's boss offers for replay.
#pragma once

#include <optional>
#include <vector>

#include "model/story/InfoGonglueBattle.h"

struct InfoGongluePanel {
  explicit InfoGongluePanel(const Value& answer) {
    if (!answer["shousha"].empty()) shousha.emplace(answer["shousha"]);
    for (const Value& battle : answer["zuijin"]) zuijin.emplace_back(battle);
    for (const Value& battle : answer["power"]) power.emplace_back(battle);
  }

  std::optional<InfoGonglueBattle> shousha;  // The first kill.
  std::vector<InfoGonglueBattle> zuijin;     // The latest wins.
  std::vector<InfoGonglueBattle> power;      // The wins with the least combat power.
};
