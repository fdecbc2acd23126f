// Writes small battle reports, as JSON. Each side has the fighters 1 and 2, so that ids alone tell nothing.
#pragma once

#include "core/rtools/Values.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace reports {

// `more` holds further members, each after a comma.
inline std::string action(int id, const std::string& hurt = "", const std::string& more = "") {
  return concat("{id: ", id, ", hp: [50, 50], zhenqi: [1, 1], buff: [[], []], hurt: [", hurt, "]", more, "}");
}

inline std::string group(int side, const std::string& actions, int f = 0) {
  return concat("{order: ", side, ", f: ", f, ", skill: [", actions, "]}");
}

inline std::string bout(const std::string& rounds = "", const std::string& left = "id: 1",
                        const std::string& right = "id: 1") {
  return concat("[[{hp_full: 100, ", left, "}, {hp_full: 100, ", right, "}], ", rounds, "]");
}

inline Value report(const std::string& bouts, const std::string& head = "version: 2") {
  std::string fighters;
  for (const char* who : {"id: 1, order: 0", "id: 2, order: 0", "id: 1, order: 1", "id: 2, order: 1"}) {
    fighters += concat("{", who, ", sys_npc_id: 1001, icon_id: 1001, color: 2, position: 1, skill: [100401]},");
  }
  return RTools::josn(concat("{load_data: {npc_info: [", fighters, "], ", head, "}, battle_data: [", bouts,
                             "], result: {who_win: 0, hp: [{hp_balance: 1, hp_all: 2}]}}"));
}

}  // namespace reports
