// A fixture for tests that talk to a real stand-in, as its player `veteran`, on the stepped clock.
#pragma once

#include <gtest/gtest.h>

#include "standin/Standin.h"
#include "standin/World.h"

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

// The sample's world without a server: requests asked of it directly, as the veteran.
class SampleVeteranTest : public testing::Test {
 protected:
  SampleVeteranTest();

  // The answer to a request with the veteran's id before these arguments.
  Value ask(const std::string& name, const Value& args);
  // How many of that item the veteran's bag holds.
  int held(int itemId) const;

  standin::World world;
  standin::Player& veteran;
};
