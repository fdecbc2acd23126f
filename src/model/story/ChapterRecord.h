// A chapter in the martial record: whether the player has completed it, and what has become of its award.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"

struct ChapterRecord {
  static constexpr int kNotPassed = -1;
  static constexpr int kAwardWaits = 0;
  static constexpr int kAwardTaken = 1;

  // Every chapter that has a picture, in the pictures' order, marked by the server's list of completed ones.
  static std::vector<ChapterRecord> listAll(const Value& completed);

  int id = 0;
  int icon_id = 0;
  std::string name;
  bool passed = false;
  int receive = kNotPassed;
  std::string timestamp;  // The date of completion, as the server writes it.
};
