// One skill that a celebrity teaches.
#pragma once

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

struct MatterTb;
struct SkillTb;

struct InfoMingrenSkill : RefCounted {
  InfoMingrenSkill(const Value& data, int relationNeeded);

  bool isStudy() const { return status != 0; }
  Ref<MatterTb> needMatterTb() const;  // The item that the lesson needs, or none.

  int id = 0;
  int node = 0, color = 0, type = 0;
  int exp = 0;
  int status = 0;           // 0 until it is learnt.
  bool isLearn = false;     // It can be learnt now.
  bool is_archive = false;  // Archived: no lessons, no upgrades.
  int needMatterID = 0;
  int relationshipID = 0;  // The relation that the lesson needs.
  Ref<SkillTb> skillTb;

 private:
  mutable Ref<MatterTb> neededItem_;
};
