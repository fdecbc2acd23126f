// The chance dialog: six closed pouches, all holding what the server decided. The one the player touches slides to
// the middle and opens; the others go.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

namespace feeder {

class RandomItem;

class RandomShow : public RSprite {
 public:
  static constexpr int kPouches = 6;

  // Shows the dialog; `done` runs once it has closed.
  static void open(const Value& event, Action done);

  RandomShow(const Value& event, Action done);

 private:
  void choose(const Ref<RandomItem>& pouch);
  void end();

  std::vector<Ref<RandomItem>> pouches_;
  Weak<PAlertPanel> dialog_;
  Action done_;
};

}  // namespace feeder
