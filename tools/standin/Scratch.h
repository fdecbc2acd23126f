// The scratch tickets: one a day, which enters the next draw once it is scratched.
#pragma once

namespace standin {

class Player;

namespace scratch {

// The tickets the player may still scratch: none while his scratched ticket shows its number, until its draw's day
// ends; else the day's ticket.
int ticketsLeft(const Player& player, double now);

}  // namespace scratch
}  // namespace standin
