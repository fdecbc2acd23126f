// The result box of a chance pouch: a frame with the pouch's text. Building it credits a balance that the pouch found.
#pragma once

#include <optional>

#include "model/drop/DropRecord.h"

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

namespace feeder {

class RandomTxt : public RSprite {
 public:
  explicit RandomTxt(const Value& event);

  // The text of an event, and the balance it credits ("" and 0 for none). Reads the tables, changes nothing.
  struct Outcome {
    std::string html;
    std::string balance;
    double amount = 0;
    std::string icon;
    std::optional<DropRecord> named;  // The award that the text names, which the player is told of.
  };
  static Outcome outcomeOf(const Value& event);
};

}  // namespace feeder
