// The day's tasks move as the player does what they ask: the stand-in counts the deed at the request that does it, as
// the server would, so that a task is claimable only once it has been earned.
#pragma once

namespace standin {

class Player;

namespace daily {

// The day's task of stories won, of manuals read in the library, and of carts escorted to the capital
// (sample/dailyTask/tables/tasks.txt).
inline constexpr int kStoryWins = 1;
inline constexpr int kManualRead = 2;
inline constexpr int kCartsEscorted = 4;

// Counts one deed towards each open task of that id among the player's day, which is done, to be claimed, once it has
// counted as many as it asks (its para_max).
void count(Player& player, int taskId, int asked);

}  // namespace daily
}  // namespace standin
