// One row of the mail list.
#pragma once

#include <string>

#include "model/tb/Columns.h"
#include "platform/base/Ref.h"

struct InfoEmailListSingle : RefCounted {
  // Values of `can_receive`.
  static constexpr int kNoAttachments = -1;
  static constexpr int kReceived = 0;
  static constexpr int kWaiting = 1;

  InfoEmailListSingle(const Value& entry, bool isSystem) : isSystem(isSystem) {
    copyColumns(entry, CopyRule::Direct, {{"id", id}, {"title", title}, {"time", time}, {"time_date", time_date}});
    if (isSystem) return;
    copyColumns(entry, CopyRule::Direct,
                {{"from", from}, {"from_uid", from_uid}, {"read", read}, {"can_receive", can_receive}});
  }

  // What a player wrote is never html.
  bool isFromPlayer() const { return from_uid != 0; }

  std::string from;
  int id = 0;
  int from_uid = 0;  // 0 for mail that the game sent.
  std::string title;
  int read = 0;  // 1 when read. Announcements have read marks on the device instead.
  int time = 0;
  std::string time_date;
  int can_receive = 0;
  bool isSystem;  // An announcement.
};
