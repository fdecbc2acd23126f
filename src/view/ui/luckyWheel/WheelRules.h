// The lucky wheel's rules that need no display: where the pointer stops, what it points at, what tickets and gold a
// spin or a purchase comes to, and how the bag fills its pages.
#pragma once

#include <string>

namespace luckyWheel {

inline constexpr int kSlots = 10;
inline constexpr double kSlotAngle = 360.0 / kSlots;

// The rotation the pointer turns to for a reply of `spins` whose first slot is `slot`: over that slot's centre for a
// single spin, straight up after more turns for 10 and for 100.
double pointerTarget(int spins, int slot);
// The rotation brought back within -180 to 180, pointing the same way.
double normalizedRotation(double rotation);
// The slot the pointer stands over at that rotation.
int slotUnderPointer(double rotation);
// What a spin reply adds to the ticket count: minus the spins, plus those that gold paid for. A price of 0 adds 0.
int ticketChange(int spins, int goldUsed, int price);
// The gold that pays for the tickets a spin of `spins` lacks.
int missingTicketsGold(int spins, int held, int price);
// The index 0, 1 or 2 of the bulb picture for a uniform draw in [0, 1): the first shows most often.
int bulbImage(double uniform);

// The ticket stepper: one tick of a held arrow, the count kept between 0 and what the gold pays for.
int stepTickets(int count, int step, bool up, int maximum);
// The tickets that `gold` pays for at `price`; none for a price of 0.
int affordableTickets(int gold, int price);

// The records the bag grid shows for `prizes`: at least one page of 21 and always a free cell.
int bagCells(int prizes);

// The colour of a winner's name by level.
std::string winnerColor(int level);

}  // namespace luckyWheel
