// Gives tests the sample tables, texts and assets, as an updated installation holds them.
#pragma once

#include "support/ScratchFolders.h"
#include "support/StandinTest.h"

// As a member of a fixture that has another base.
class SampleWorld {
 public:
  SampleWorld();

 private:
  ScratchFolders folders_;
};

class SampleWorldTest : public testing::Test {
  SampleWorld world_;
};
