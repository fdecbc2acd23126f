// One event met while exploring a pet hill.
#pragma once

#include "model/tb/Columns.h"

struct PetEventsTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_PET_EVENT;

  explicit PetEventsTb(const Value& row) {
    copyColumns(row, CopyRule::SameNamed,
                {{"event_id", event_id},
                 {"event_type", event_type},
                 {"icon", icon},
                 {"event_title", event_title_},
                 {"event_get_talk", event_get_talk},
                 {"boss_beign_talk", boss_beign_talk},
                 {"win_boss_talk", win_boss_talk},
                 {"lose_boss_talk", lose_boss_talk},
                 {"choice_type_1", choice_type_1},
                 {"choice_desc_1", choice_desc_1_},
                 {"choice_talk_1", choice_talk_1},
                 {"choice_type_2", choice_type_2},
                 {"choice_desc_2", choice_desc_2_},
                 {"choice_talk_2", choice_talk_2},
                 {"name", name}});
  }

  const std::string& event_title() const { return event_title_.text(); }
  const std::string& choice_desc_1() const { return choice_desc_1_.text(); }
  const std::string& choice_desc_2() const { return choice_desc_2_.text(); }

  int event_id = 0;
  int event_type = 0;  // 1 ordinary, above 1 with a fight, 3 a boss.
  std::string icon;    // Bust of the event's figure; empty for a silhouette.
  std::string event_get_talk;
  std::string boss_beign_talk;
  std::string win_boss_talk;
  std::string lose_boss_talk;
  int choice_type_1 = 0;  // 4 asks for confirmation first.
  std::string choice_talk_1;
  int choice_type_2 = 0;
  std::string choice_talk_2;
  std::string name;  // Of the event's figure.

 private:
  ReplacedText event_title_;
  ReplacedText choice_desc_1_;
  ReplacedText choice_desc_2_;
};
