// The message of a fight's result, queued under the kind "fight_result" with the battle's other notices.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class InfoABManager;
class InfoABPanel;
class PAlertPanel;
struct InfoABAllEndAward;

namespace ABAlertAttackAwardMsg {
// A won fight: the message with the points and contribution, for three seconds; one second in, both numbers fly from
// their places in it to their bars.
void won(const Value& fight);
// Where the points and the contribution stand in the message's plain text, in 16-bit units (-1 when missing): in
// reading order, after the beaten player's name, whose digits are no number of the award.
std::pair<int, int> numberPlaces(std::string_view message, std::string_view name, std::string_view points,
                                 std::string_view contribution);
// A lost fight: a floating line.
void lost(const Value& fight);
}  // namespace ABAlertAttackAwardMsg
