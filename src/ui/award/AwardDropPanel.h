// Credits rewards and announces them as floating lines.
#pragma once

#include "model/drop/DropRecord.h"
#include "platform/base/Port.h"

namespace AwardDropPanel {

// Opens the friendship panel for celebrities that a reward has brought.
inline Port<void(const std::vector<int>& npcIds)> makeFriends;

// The "user" part of an award object, without its experience. Gives the number of lines.
int showUserAward(const Value& userAward);
// `message` goes in front of each line.
void showAward(const DropList& drops, const std::string& message = {}, bool showText = true);

}  // namespace AwardDropPanel
