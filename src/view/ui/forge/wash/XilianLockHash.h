// Which wash attributes the player has locked, by piece and row. Kept on the device, in a file for each server and
// player.
#pragma once

namespace XilianLockHash {

// Rows count from 1.
bool isLocked(int itemId, int row);
void setLocked(int itemId, int row, bool locked);
void releaseAll(int itemId);
// Changes reach the file only here.
void saveHash();

}  // namespace XilianLockHash
