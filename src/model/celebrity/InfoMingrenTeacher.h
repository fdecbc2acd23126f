// One celebrity, from the server's list or, for one not met yet, from a row of the training table.
#pragma once

#include <cstdint>
#include <vector>

#include "model/celebrity/InfoMingrenSkill.h"

struct NPCTb;

struct InfoMingrenTeacher : RefCounted {
  // Values of `jiaoliu`; above 0 it counts the seconds of a running exchange.
  static constexpr double kIdle = -1;
  static constexpr double kFinished = 0;

  explicit InfoMingrenTeacher(const Value& data);

  // The area panel lists the highest first.
  double score() const;

  // A running exchange ends at a time of the clock, kept from the answer that gave its seconds, so that it runs on
  // while no screen shows it. Sets `jiaoliu` to those seconds.
  void startJiaoliu(double seconds);
  // The whole seconds left of a running exchange, by the clock; 0 once it is over.
  int secondsLeft() const;
  // A running exchange whose time is over becomes finished; true when that happened now.
  bool settleJiaoliu();
  // A lesson's answer: that skill of the celebrity's is learnt, and can no longer be learnt.
  void markLearnt(int skillID);

  int systemID = 0;
  Ref<NPCTb> npcTb;  // Blank, never none, for an unknown celebrity.
  int area = 0;
  int colors = 0;
  bool invited = false;
  int num = 0, maxNum = 0;  // The relation.
  double jiaoliu = kIdle;   // Not a number when the source has no exchange state.
  int sysGuanqiaID = 0;     // The stage id that an invitation carries.
  bool isJieShi = true;     // The player has met the celebrity.
  std::string des;
  std::vector<Ref<InfoMingrenSkill>> skillList;
  int studySkillNum = 0;   // Skills not yet learnt when the record was built.
  int64_t jiaoliuEnd = 0;  // The clock's milliseconds at which a running exchange ends.
};
