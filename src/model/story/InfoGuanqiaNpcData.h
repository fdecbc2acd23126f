// One stage of a chapter, as the server lists it.
#pragma once

class Value;

struct InfoGuanqiaNpcData {
  InfoGuanqiaNpcData() = default;
  InfoGuanqiaNpcData(const Value& entry, bool isBoss);

  int sysQuanqiaID = 0;  // Its row of NPCTaskTb.
  int order = 0;
  int groupType = 0;  // Above 0 for a fight against a group.
  bool isPassed = false;
  int npcID = 0;  // The enemy that stands for the stage.
};
