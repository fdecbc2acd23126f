#include "platform/device/Memory.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Object.h"

// Free pages go back only once the client has been at rest for three calls in a row, and then every third call while
// it stays so; a screen shown or a touch starts the count again.
TEST(Memory, ReturnsFreePagesOnlyOnceTheClientHasBeenAtRestForAWhile) {
  struct Case {
    const char* name;
    std::vector<bool> busy;
    std::vector<int> returnsAt;
  };
  const Case cases[] = {
      {"at rest", std::vector<bool>(12, false), {2, 5, 8, 11}},
      {"while screens open", std::vector<bool>(10, true), {}},
      {"after a screen", {false, false, true, false, false, false}, {5}},
      {"a screen between returns", {false, false, false, false, true, false, false, false}, {2, 7}},
  };
  for (const Case& c : cases) {
    Memory::RestWatch watch;
    std::vector<int> returnsAt;
    for (int call = 0; call < static_cast<int>(c.busy.size()); ++call) {
      if (watch.returnsNow(c.busy[call])) returnsAt.push_back(call);
    }
    EXPECT_EQ(returnsAt, c.returnsAt) << c.name;
  }
}

// What a cache keeps for the screens to come lets go each time the client comes to rest, for as long as its owner
// lives.
TEST(Memory, LetsGoAtRestUntilTheOwnerIsDisposed) {
  const auto owner = make<Object>();
  int lettings = 0;
  Memory::letGoAtRest(*owner, [&] { ++lettings; });
  const auto callsAtRest = [](int calls) {
    for (int i = 0; i < calls; ++i) Memory::returnUnusedAtRest();
  };

  Memory::noteBusy();
  callsAtRest(1);  // Finds the screen shown since the last call.
  callsAtRest(2);
  EXPECT_EQ(lettings, 0) << "not yet at rest";
  callsAtRest(1);
  EXPECT_EQ(lettings, 1);
  callsAtRest(3);
  EXPECT_EQ(lettings, 2) << "again a while later";

  Memory::noteBusy();
  callsAtRest(3);
  EXPECT_EQ(lettings, 2) << "a screen shown starts the wait again";

  owner->dispose();
  callsAtRest(6);
  EXPECT_EQ(lettings, 2) << "ended with its owner";
}
