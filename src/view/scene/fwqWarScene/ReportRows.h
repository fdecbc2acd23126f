// What the tournament's fight rows share: their ground, the replay button, and the html of a contestant.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

class RSprite;
class RButton;

namespace ReportRows {

// The sheet's background of a row; half transparent for the placeholder of an empty row.
void addGround(RSprite& row, const std::string& region, bool placeholder);
// The replay button, which a drag of the list does not press.
Ref<RButton> addReplay(RSprite& row, double x, double y, std::function<void()> replay);
// A server's and a player's name, each escaped and in its colour, 10 px apart.
std::string serverAndName(const Value& server, const std::string& serverColor, const Value& name);

}  // namespace ReportRows
