/*
 * Plain calculations for the wheel, the ticket stepper and the bag, with no state kept between
 * calls.
 */
#include "view/ui/luckyWheel/WheelRules.h"

#include <algorithm>
#include <cmath>

#include "core/rtools/Colors.h"
#include "ui/text/Stools.h"

namespace luckyWheel {

namespace {

constexpr int kCellsOnPage = 21;

}  // namespace

// A single spin on slot 3 turns 1440 + 108 + 18 = 1566 degrees; normalized that is 126, which
// slotUnderPointer reads as slot 3 again.
double pointerTarget(int spins, int slot) {
  if (spins < 10) return 4 * 360 + kSlotAngle * slot + kSlotAngle / 2;
  return (spins == 10 ? 5 : 6) * 360.0;
}

double normalizedRotation(double rotation) {
  double turned = std::fmod(rotation, 360.0);
  if (turned > 180) turned -= 360;
  if (turned < -180) turned += 360;
  return turned;
}

int slotUnderPointer(double rotation) {
  int angle = static_cast<int>(rotation);
  // Brings a normalized angle to the positive side: -90 becomes 270, slot 7. 0 becomes 360, which
  // the modulo returns to slot 0.
  if (rotation <= 0) angle += 360;
  return ((static_cast<int>(std::floor(angle / kSlotAngle)) % kSlots) + kSlots) % kSlots;
}

int ticketChange(int spins, int goldUsed, int price) {
  const double change = -spins + static_cast<double>(goldUsed) / price;
  return std::isfinite(change) ? static_cast<int>(change) : 0;
}

int missingTicketsGold(int spins, int held, int price) { return (spins - held) * price; }

int bulbImage(double uniform) { return std::clamp(static_cast<int>(std::floor(uniform * uniform * 3)), 0, 2); }

int stepTickets(int count, int step, bool up, int maximum) {
  return up ? std::min(count + step, maximum) : std::max(count - step, 0);
}

int affordableTickets(int gold, int price) { return price > 0 ? gold / price : 0; }

// 20 prizes give 21 cells, but 21 give 42, so one stays free.
int bagCells(int prizes) { return (std::max(prizes, 0) / kCellsOnPage + 1) * kCellsOnPage; }

std::string winnerColor(int level) { return RTools::getHTMLColor(Stools::getUserColorByLevel(level)); }

}  // namespace luckyWheel
