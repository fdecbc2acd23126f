// The developer start's picker: chooses a set of endpoints and a test account, and removes stored login records.
#pragma once

#include "ui/base/RSprite.h"

class TestSeleteShow : public RSprite {
 public:
  // `done` runs when the tester has confirmed a set.
  explicit TestSeleteShow(Action done);

 private:
  void askForAccount(int code);
  void gotoGame(const std::string& account);

  const Action done_;
};
