// The city battle's dialogs: a fight's result, the fight cooldown, a captured city, inspiring a city, and what the
// battle's end brings. All of them but the inspire dialog queue under the kind "fight_result".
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

namespace ABAlertAttackFail {
// Null when no cooldown runs. `clear` takes 1 for token items, 2 for gold.
Ref<PAlertPanel> open(InfoABManager& manager, std::function<void(int type)> clear);
// The dialog's lines for the record's current cooldown.
std::string describe(const InfoABPanel& info);
}  // namespace ABAlertAttackFail

namespace ABAlertAttackWin {
void open(const InfoABPanel& info, int city_id);
}  // namespace ABAlertAttackWin

namespace ABAlertInspire {
void open(InfoABManager& manager, int city_id);
}  // namespace ABAlertInspire

namespace ABAlertFinishBattle {
// Credits the player's award and the top-ten award, and closes itself after five seconds.
void open(const InfoABAllEndAward& award);
}  // namespace ABAlertFinishBattle

namespace ABRankAward {
void open(const InfoABAllEndAward& award, std::function<void()> onClose);
}  // namespace ABRankAward
