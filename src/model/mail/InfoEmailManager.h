// The logged-in player's part of the mail file: which announcements he has opened, and his unsent letter.
//
// The mail box and the composer each hold one. A save reads the file again and changes only its own entry, so neither
// undoes what the other has saved.
#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class InfoEmailManager : public RefCounted {
 public:
  struct Letter {
    std::string name;  // The recipient.
    std::string title;
    std::string desc;
  };

  InfoEmailManager();

  // In memory only, until `saveMsg`.
  Letter msg;
  void clearMsg() { msg = {}; }
  void saveMsg() const;

  // The time stamp that the announcement had when it was last opened; 0 for none.
  int getSys(int id) const { return readMarks_[id].toInt(); }
  void saveSys(int id, int time);

 private:
  void saveEntry(const char* section, Value entry) const;

  std::string playerKey_;
  Value readMarks_;
};
