#include <gtest/gtest.h>

#include "core/rtools/Colors.h"
#include "platform/text/TextField.h"
#include "support/DisplayTest.h"
#include "ui/base/RFilter.h"
#include "view/ui/celebrity/PavilionImages.h"

namespace {

using PavilionCardNameTest = DisplayTest;

TEST_F(PavilionCardNameTest, EveryQualityButTheCreamAndTheYellowGlows) {
  // Grades 1 to 7 in their colours for dark ground: the blue and purple ones read on neither the band nor the card.
  const bool glows[] = {false, true, true, true, true, true, false};
  for (int grade = 1; grade <= 7; ++grade) {
    SCOPED_TRACE(grade);
    EXPECT_EQ(PavilionImages::cardNameGlows(RTools::getTipsTFColor(grade)), glows[grade - 1]);
    const auto name = PavilionImages::cardName("Ferryman•Master Reedwater", grade, 122);
    if (glows[grade - 1]) {
      ASSERT_EQ(name->filters().size(), 1u);
      EXPECT_EQ(std::get<GlowFilter>(name->filters()[0]), RFilter::GLOW_PALE);
    } else {
      EXPECT_TRUE(name->filters().empty());
    }
  }
}

TEST_F(PavilionCardNameTest, ANameTooLongForOneReadableLineTakesTwoWithinTheBand) {
  const auto shortName = PavilionImages::cardName("Anvil•Smith Ou", 1, 122);
  EXPECT_EQ(shortName->numLines(), 1);
  EXPECT_DOUBLE_EQ(shortName->y(), 122);

  const auto longName = PavilionImages::cardName("Ferryman•Master Reedwater", 1, 122);
  EXPECT_EQ(longName->numLines(), 2);
  EXPECT_LE(longName->textWidth(), 170);
  // Centred where the one line would sit, so that it stays on the band of 36 pixels below y 115.
  const double middle = longName->y() + longName->textHeight() / 2;
  EXPECT_NEAR(middle, 122 + shortName->textHeight() / 2, 1);
  EXPECT_GE(longName->y(), 110);
}

}  // namespace
