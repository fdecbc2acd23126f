// The log of the last voyage: from which city to which, and one row for each event, in the server's html.
#pragma once

#include "ui/base/RSprite.h"

struct ShipingLogData;

class LogAlert1 : public RSprite {
 public:
  static constexpr char kType[] = "voyage_log";

  // Shows the dialog at once.
  explicit LogAlert1(const Ref<ShipingLogData>& log);
};
