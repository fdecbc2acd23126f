// The power that the top bar shows. Where the player's state holds a "power" rule, the stand-in works it out from the
// stats of the line-up, the figures that the disciple screen shows too, so that the two agree and move together with a
// level or a forge; otherwise the written answer stands.
#pragma once

#include "platform/data/Value.h"

namespace standin {

class Call;

namespace power {

// One fighter's power from his stats, weighed as every screen of the client weighs a disciple's, a foe's and a pet's:
// attack three times, defense twice, a quarter of the life, and bone, agility and inner force once, cut to a whole
// number.
double of(const Value& stats);
// The stats of a fighter scaled so that his power is `power`: what a card showed of a rival is what he fights with.
Value scaledTo(Value stats, double power);

double team(Call& call);
// Tells the caller's client his power, as the server does after anything that moves it.
void push(Call& call);

}  // namespace power
}  // namespace standin
