// The award of a voyage under way, kept on the device until the player has been told it: a ship that arrives while
// the player is away, even after the client has closed, is booked by the server at his next visit, and that visit
// tells it once.
#pragma once

class Value;

class ArrivalAward {
 public:
  ArrivalAward() = delete;

  // At departure: the award that the voyage brings. An empty one forgets any other.
  static void expect(const Value& drop);
  // The sailing scene told the award itself, as the ship arrived.
  static void told();
  // The reward pop-up of a voyage's award, as the ship arrives.
  static void tell(const Value& drop);
  // The ship lies in port: the award that was still on its way is shown, and forgotten. False where none was.
  static bool tellArrived();
};
