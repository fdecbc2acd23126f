#include "ui/pet/PPetImg.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"

namespace {

TEST(PPetImgTest, ReadsItsOffsetsAtOnceAndForgetsThePictureOnClear) {
  drive::Journey journey;
  journey.run("start until=toolkit");
  auto picture = GameManager::gameBox->addAt<PPetImg>({400, 500});
  int arrivals = 0;
  picture->setCompleteFun([&] { ++arrivals; });

  picture->updateIcon(2);
  // Placed before the picture has loaded: the anchor stands where the feet are.
  EXPECT_EQ(picture->getOffsetX(), -150);
  EXPECT_EQ(picture->getOffsetY(), -250);
  journey.run("wait 1s");
  EXPECT_EQ(arrivals, 1);
  EXPECT_GT(picture->width(), 0);
  EXPECT_EQ(picture->bounds().x, 400 - 150);

  picture->clear();
  EXPECT_EQ(picture->width(), 0);
  picture->updateIcon(3);
  journey.run("wait 1s");
  EXPECT_EQ(arrivals, 2);

  // A kind without an offset file puts the picture's corner on the anchor.
  picture->updateIcon(99);
  EXPECT_EQ(picture->getOffsetX(), 0);
  EXPECT_EQ(picture->getOffsetY(), 0);
}

}  // namespace
