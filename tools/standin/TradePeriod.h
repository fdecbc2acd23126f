// The sea trade's price period: a port's markets trade so many times in a period, then close until it ends. Its end is
// a moment of the server's clock, so that it runs while the player is away and across restarts; when it has passed, a
// new period begins, the trades count from none, the markets open and their prices move.
#pragma once

namespace standin {

class Call;

namespace trade {

inline constexpr int kTradesPerPeriod = 3;
// What the markets say while they are closed.
inline constexpr char kClosed[] = "The markets are closed until the countdown ends.";

// Begins the periods that have come since the last ended, and gives the seconds left of the one that runs.
int periodLeft(Call& call);
// Counts a trade of the period; the last that the period allows closes the markets.
void countTrade(Call& call);

}  // namespace trade
}  // namespace standin
