// Starts and stops the payment pollers with the player's time in the game.
#pragma once

namespace Receipts {

void startAfterLogin();
// The payment notices go on: they need no login.
void stopAtLogOut();

}  // namespace Receipts
