// One step of the story script, with who stands on which side of its line.
#pragma once

#include "model/tb/Columns.h"

struct StoryTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_STORY;

  // Values of `type`.
  enum Kind { kTalk = 7, kCurtain = 10, kSilent = 20, kScript = 30, kBattle = 40, kPlace = 50 };

  explicit StoryTb(const Value& row);

  const std::string& para_f() const { return animation_.text(); }  // "1" plays the task-accepted animation.
  const std::string& ext_1() const { return taskText_.text(); }    // The text of the task line.

  int id = 0;
  int type = 0;
  int nextStoryID = 0;
  bool isOmit = false;  // Goes on to the next step without asking the server.
  int bgID = 0;
  std::string iconID;  // The speaker's figure, the script number or the battle id, by `type`.
  int iconPoint = 0;   // 0: the speaker stands left.
  std::string name;
  std::string dialogue;
  int chapterID = 0;  // Set by the story driver.

  // Empty where nobody stands.
  std::string leftIconID, leftName;
  std::string rightIconID, rightName;
  bool isTalkEnd = false;

 private:
  ReplacedText animation_;
  ReplacedText taskText_;
};
