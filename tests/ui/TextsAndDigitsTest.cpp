#include "core/rtools/Format.h"
#include "model/rtools/Markup.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "support/DisplayTest.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/digits/RBmpNum.h"
#include "ui/icon/head/HeadPlates.h"

namespace {

using TextsAndDigitsTest = DisplayTest;

Rect inkOf(Arg<DisplayObject> object) {
  const auto pixels = make<BitmapData>(400, 100);
  pixels->draw(object);
  return pixels->opaqueBounds();
}

TEST_F(TextsAndDigitsTest, ATapOnAMarkupLinkRaisesItsExactTargetWhateverTheNameHolds) {
  const std::pair<const char*, const char*> cases[] = {
      {"{user|a\"><a href='event:x'>&amp;|7}", "@user:a\"><a href='event:x'>&amp;|7"},
      {"{item|Sword|10001|3|1,2}", "@TIPS:10001|3|1,2"},
      {"{item|Sword|10001|3}", "@TIPS:10001"},
      {"{i|7pt|c|-1,z||a}", "@TIPS2:10001|12|-1,z||10"},
      {"{skill|Palm|100601}", "@skill:Palm|100601"},
      {"{zd|1|2|0|4}", "@zd:1:2:0:4"},
      {"{Go|#fff'><a href='event:forged||it's}", "it's"},
  };
  for (const auto& [markup, target] : cases) {
    const auto line = screen->addLabel({}, RTools::changeToHtmlTxt(markup), {.links = true});
    std::string raised;
    line->on(TextField::kLink, [&](const std::string& link) { raised = link; });
    tap(line->charBounds(1).center());
    EXPECT_EQ(raised, target);
    line->discard();
    Loop::advance(std::chrono::milliseconds(400));  // A new line under the finger at once would be a double tap's.
  }
}

TEST_F(TextsAndDigitsTest, LabelsKeepTheirAlignmentWhenTheTextChanges) {
  const auto centred = screen->addLabel({100, 0}, "One", {.width = 200, .align = TextAlign::Center});
  const auto right = screen->addLabel({100, 0}, "One", {.align = TextAlign::Right});
  const auto wrapped = screen->addLabel({100, 0}, "One", {.width = 80, .wrap = true});
  for (const auto& label : {centred, right, wrapped}) label->setText("A much longer text");
  EXPECT_NEAR(centred->bounds().center().x, 200, 0.01);
  EXPECT_NEAR(right->bounds().right(), 100, 0.01);
  EXPECT_EQ(wrapped->width(), 80);
  EXPECT_GT(wrapped->numLines(), 1);
}

// Quality colours keep their meaning on dark plates; the dark ones among them get a glow to read by.
TEST_F(TextsAndDigitsTest, ANameOnADarkPlateGlowsOnlyWhenItsColourIsDark) {
  const std::pair<const char*, bool> cases[] = {
      {"#005a8d", true},  {"#E60000", true}, {"#9933FF", true}, {"#646464", true},
      {"#ff6204", true},  {"#5db10a", true}, {"#b265ff", true}, {"#FFF1D4", false},
      {"#D1CD25", false}, {"red", false},    {"#E6000", false},
  };
  for (const auto& [color, glows] : cases) {
    const auto name = RTextField::nameOnDark({}, "<b>Lin</b>", color, {.outline = RFilter::BORDER_BLACK});
    EXPECT_EQ(name->text(), "<b>Lin</b>") << color;
    ASSERT_EQ(name->filters().size(), 1u) << color;
    EXPECT_EQ(std::get<GlowFilter>(name->filters()[0]), glows ? RFilter::GLOW_PALE : RFilter::BORDER_BLACK) << color;
  }
  EXPECT_EQ(RTextField::nameOnDark({}, "<Lin>", 0xE60000)->text(), "<Lin>");
  EXPECT_FALSE(RTextField::nameOnDark({}, "Lin", 0xE60000)->filters().empty());
  EXPECT_FALSE(RTextField::nameOnDark({}, "Lin", 0x009EF8)->filters().empty());
  EXPECT_TRUE(RTextField::nameOnDark({}, "Lin", 0xD1CD25)->filters().empty());
}

// A head card's name plate is dark too: a red name glows, and loses the glow when the name turns light.
TEST_F(TextsAndDigitsTest, AHeadCardsNameGlowsOnlyWhileItsColourIsDark) {
  const auto plate = make<NamePlate>();
  const auto text = [&] { return plate->childAt(plate->numChildren() - 1); };
  plate->setText("Lady Vermilion", 0xE60000);
  ASSERT_EQ(text()->filters().size(), 1u);
  EXPECT_EQ(std::get<GlowFilter>(text()->filters()[0]), RFilter::GLOW_PALE);
  plate->setText("Doctor Lan", 0xFFF1D4);
  EXPECT_TRUE(text()->filters().empty());
}

TEST_F(TextsAndDigitsTest, DigitsAppearWithTheStripEvenIfTheFirstDisplayHasGone) {
  screen->add<CBmpNumEasy>(1)->discard();
  const auto number = screen->add<CBmpNumEasy>(-1.5);
  EXPECT_TRUE(inkOf(number).isEmpty());
  finishLoads();
  EXPECT_FALSE(inkOf(number).isEmpty());
  EXPECT_EQ(number->width(), 66);
  EXPECT_EQ(number->localBounds().width, 55);  // The dot takes half a cell.
  number->update(RTools::numToWan(2.5e6) + "?");
  // "2.5M": the dot's half cell and the unit letter's cell.
  EXPECT_EQ(number->localBounds().width, 2 * 22 + 11 + 22);
  // Laid out as drawn, with a cell for the character that the strip lacks.
  EXPECT_EQ(number->width(), 4 * 22 + 22);

  EXPECT_EQ(make<CBmpNumEasy>(-5, 0, true, true)->text(), "-5%");
  EXPECT_EQ(make<CBmpNumEasy>(0, 0, false, true)->text(), "0");
  EXPECT_EQ(make<CBmpNumEasy>(3, 5)->localBounds().width, 2 * 36);
}

TEST_F(TextsAndDigitsTest, DigitsWiderThanTheirRoomAreDrawnSmallerOnTheMiddleOfTheirLine) {
  const auto wide = screen->addAt<CBmpNumEasy>({10, 100}, 999999);  // Six cells of 22.
  wide->fitTo(110);
  EXPECT_DOUBLE_EQ(wide->scaleX(), 110.0 / 132);
  EXPECT_DOUBLE_EQ(wide->scaleY(), wide->scaleX());
  EXPECT_DOUBLE_EQ(wide->x(), 10);
  EXPECT_DOUBLE_EQ(wide->y() + wide->height() * wide->scaleY() / 2, 100 + wide->height() / 2);
  const auto narrow = screen->addAt<CBmpNumEasy>({10, 100}, 99);
  narrow->fitTo(110);
  EXPECT_DOUBLE_EQ(narrow->scaleX(), 1);
  EXPECT_DOUBLE_EQ(narrow->y(), 100);
}

TEST_F(TextsAndDigitsTest, GlyphsAreCutFromTheirOwnCells) {
  const auto strip = make<BitmapData>(48, 1);
  for (int x = 0; x < 48; ++x) strip->setPixel(x, 0, 0xFF000000 + x);
  // The sample counts in thousands: its unit letters take a cell each, as the digits do; the dot half of one.
  const auto number = make<RBmpNum>(strip, "1.KB", 1, 8);
  number->update("B.1");
  const auto drawn = make<BitmapData>(20, 1);
  drawn->draw(number);
  EXPECT_EQ(drawn->pixel(0, 0), 0xFF000000 + 24);
  EXPECT_EQ(drawn->pixel(8, 0), 0xFF000000 + 10);
  EXPECT_EQ(drawn->pixel(19, 0), 0xFF000000 + 7);
}

TEST_F(TextsAndDigitsTest, APriceShowsOnlyWithItsIcon) {
  const auto price = screen->add<PAssetsTF>("type_gold", 120, 0, 0, PAssetsTF::NUM_TEXT);
  EXPECT_TRUE(inkOf(price).isEmpty());
  finishLoads();
  EXPECT_EQ(price->childAt(1)->x(), 36);
  EXPECT_GT(inkOf(price).right(), 60);
}

TEST_F(TextsAndDigitsTest, TokenIconsSitInTheirGaps) {
  const auto line = screen->add<CAssetsTFText>("<b>Pay</b> {gold} or {silver}{what} {gold}");
  EXPECT_EQ(line->field().text(), "Pay \u3000\u3000 or \u3000\u3000 {gold}");
  const auto icons = line->childAt(1).as<Sprite>();
  ASSERT_EQ(icons->numChildren(), 2);
  EXPECT_EQ(icons->childAt(1)->position(), line->field().charBounds(10).topLeft() + Point(0, -6));
  line->setText("Free");
  EXPECT_EQ(icons->numChildren(), 0);
}

// The icon fills its gap: the blank after it is the blank before it, and the line reads as one sentence.
TEST_F(TextsAndDigitsTest, ATokenIconLeavesNoHoleAfterIt) {
  const auto line = screen->add<CAssetsTFText>("Costs 20000 {silver} per run.", LabelStyle{.size = 22});
  const TextField& field = line->field();
  const std::string plain = field.text();
  const int lastDigit = utf16Length(plain.substr(0, plain.find(' ', 6))) - 1;
  const int per = utf16Length(plain.substr(0, plain.find("per")));
  constexpr double kIconWidth = 35;  // Token icons are drawn that wide; here they are not loaded.
  const double iconX = line->childAt(1).as<Sprite>()->childAt(0)->x();
  const double before = iconX - field.charBounds(lastDigit).right();
  const double after = field.charBounds(per).x - iconX - kIconWidth;
  EXPECT_NEAR(after, before, 3) << "before " << before << ", after " << after;
}

}  // namespace
