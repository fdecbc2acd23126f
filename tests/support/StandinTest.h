// A fixture for tests that talk to a real stand-in, as its player `veteran`, on the stepped clock.
#pragma once

#include <gtest/gtest.h>

#include "standin/Standin.h"

// The value of a JSON text, which may use single quotes and bare keys.
Value json(std::string_view text);
// Runs the stepped clock on to the next moment of the day that stands so many seconds after midnight.
void runClockTo(int secondOfDay);

class StandinTest : public testing::Test {
 protected:
  // Points the configuration and the remote-call channel at the stand-in.
  StandinTest();
  ~StandinTest() override;

  // The arguments of every request of that name so far.
  Value::List sent(const std::string& name) const;

  standin::Standin server;
};
