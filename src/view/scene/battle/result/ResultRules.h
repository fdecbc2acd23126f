// What the result screen chooses to show.
#pragma once

#include <vector>

struct InfoBattleResult;

// The name of the grade's picture. A loss is graded by how much life the winner kept, a win by the player's own.
const char* gradeImage(const InfoBattleResult& result);

// The features in which a player of that level can grow stronger, as flags for a BottomButtonList.
std::vector<int> helpButtonFlags(int level);
