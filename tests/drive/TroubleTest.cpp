// A stress run passes only when the trouble it was asked for has really happened.
#include "drive/Trouble.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kLogIn = {"start"};

TEST(Trouble, PassesWhenTheClientSurvivesTheSpoiledAnswer) {
  EXPECT_EQ(drive::runInTrouble(kLogIn, "LoginService.refresh", "null"), 0);
}

TEST(Trouble, FailsWhenTheJourneyNeverSendsTheRequest) {
  EXPECT_EQ(drive::runInTrouble(kLogIn, "NoSuchService.call", "null"), 1);
}

}  // namespace
