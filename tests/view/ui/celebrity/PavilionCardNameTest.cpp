#include <gtest/gtest.h>

#include <algorithm>

#include "core/rtools/Colors.h"
#include "platform/text/TextField.h"
#include "support/DisplayTest.h"
#include "ui/base/RFilter.h"
#include "view/ui/celebrity/PavilionImages.h"

namespace {

constexpr Rect kBand{0, 115, 170, 36};  // The name band's box on a card.

// Where a label's letters stand on the card: its lines without the leading above and below them.
Rect letters(const TextField& name) {
  const Rect lines = name.inkBounds();
  const double leading = std::max(0.0, (lines.height / name.numLines() - name.smallestSize()) / 2);
  return {name.x() + lines.x, name.y() + lines.y + leading, lines.width, lines.height - 2 * leading};
}

using PavilionCardNameTest = DisplayTest;

TEST_F(PavilionCardNameTest, EveryQualityButTheCreamAndTheYellowGlows) {
  // Grades 1 to 7 in their colours for dark ground: the blue and purple ones read on neither the band nor the card.
  const bool glows[] = {false, true, true, true, true, true, false};
  for (int grade = 1; grade <= 7; ++grade) {
    SCOPED_TRACE(grade);
    EXPECT_EQ(PavilionImages::cardNameGlows(RTools::getTipsTFColor(grade)), glows[grade - 1]);
    const auto name = PavilionImages::cardName("Ferryman•Master Reedwater", grade, kBand);
    if (glows[grade - 1]) {
      ASSERT_EQ(name->filters().size(), 1u);
      EXPECT_EQ(std::get<GlowFilter>(name->filters()[0]), RFilter::GLOW_PALE);
    } else {
      EXPECT_TRUE(name->filters().empty());
    }
  }
}

TEST_F(PavilionCardNameTest, ANameTooLongForOneReadableLineTakesTwoWithinTheBand) {
  const auto shortName = PavilionImages::cardName("Anvil•Smith Ou", 1, kBand);
  EXPECT_EQ(shortName->numLines(), 1);
  const auto longName = PavilionImages::cardName("Ferryman•Master Reedwater", 1, kBand);
  EXPECT_EQ(longName->numLines(), 2);
  EXPECT_LE(longName->textWidth(), kBand.width);
  // Both centred on the band's middle; the pair's letters stay within the band's 36 pixels.
  for (const auto& name : {shortName, longName}) {
    SCOPED_TRACE(name->text());
    const Rect ink = letters(*name);
    EXPECT_NEAR(ink.y + ink.height / 2, kBand.y + kBand.height / 2, 2);
  }
  const Rect ink = letters(*longName);
  EXPECT_GE(ink.y, kBand.y - 1);
  EXPECT_LE(ink.bottom(), kBand.bottom() + 1);
}

}  // namespace
