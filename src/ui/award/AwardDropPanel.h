// Credits rewards and announces them as floating lines.
#pragma once

#include <functional>

#include "model/drop/DropRecord.h"
#include "platform/base/Port.h"

class DisplayObject;

namespace AwardDropPanel {

// Opens the friendship panel for celebrities that a reward has brought.
inline Port<void(const std::vector<int>& npcIds)> makeFriends;

// Lets a test see each reward that a pop-up or a floating line tells the player of, as it is told.
void observe(std::function<void(const DropList& drops)> observer);
// Tells the observer; the pop-up calls it for what it shows.
void announced(const DropList& drops);
// Marks a control that holds out an award which the server has booked already and which a tap on it credits and tells,
// as a quick battle's award button, or a screen that tells such an award once a talk, a letter or a pop-up has gone:
// a check of the player's balances takes it as on its way. Holds until the control is disposed or marked again.
void offer(DisplayObject& control, const DropList& drops);
// What the control holds out; empty where it holds out nothing.
DropList offeredBy(const DisplayObject& control);
// Holds the heartbeat's balances for an award that the server has booked and that a later screen hands over, as a
// fight watched in full from a quick battle's outcome gives its award on the way back: the beat's figures hold it
// already, and the hand-over would credit it a second time. Holds until the next award is told, or it is forgotten
// as the player logs out.
void owe();
void forgetOwed();

// The "user" part of an award object, without its experience. Gives the number of lines.
int showUserAward(const Value& userAward);
// The same part as the records that tell it.
DropList userDrops(const Value& userAward);
// The line that tells a reward as the floating lines do, credited by nothing; empty for a drop that names nothing.
std::string toldLine(const DropRecord& drop);
// `message` goes in front of each line.
void showAward(const DropList& drops, const std::string& message = {}, bool showText = true);

}  // namespace AwardDropPanel
