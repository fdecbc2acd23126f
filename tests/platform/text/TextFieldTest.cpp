#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/Html.h"
#include "platform/tween/Tween.h"

namespace {

TEST(Html, ToleratesBrokenMarkup) {
  const std::pair<std::string, std::string> cases[] = {
      {"a<br/>b<BR>c", "a\nb\nc"},       {"<p>a</p><p>b</p>", "a\nb"},
      {"1 < 2 &lt;b&gt;", "1 < 2 <b>"},  {"<img src='/etc/passwd'>x</font></b>", "x"},
      {"<font color='#ff0000>x", "x"},   {"x<font", "x"},
      {"<a href='event:a>b'>x</a>", "x"}};
  for (const auto& [html, text] : cases) EXPECT_EQ(htmlToText(html), text) << html;
}

TEST(Html, ReadsAColourAsHexOrAsADecimalNumber) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"<font color='#E60000'>x</font>", 0xE60000},
      {"<font color='0xE60000'>x</font>", 0xE60000},
      {"<font color='e60000'>x</font>", 0xE60000},
      {"<font color='15073280'>x</font>", 0xE60000},
  };
  for (const auto& [html, color] : cases) EXPECT_EQ(parseHtml(html).front().format.color, color) << html;
}

TEST(Html, NestedTagsRestoreTheOuterFormat) {
  const auto runs = parseHtml("<font color=\"#FF0000\" size='20'>a<b><font size='+4'>b</font></b>c</font>d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].format, (TextFormat{.size = 24, .color = 0xFF0000, .bold = true}));
  EXPECT_EQ(runs[2].format, runs[0].format);
  EXPECT_EQ(runs[3].format, TextFormat());
}

TEST(TextField, WrapsSizesItselfAndDrawsInItsColour) {
  const auto field = make<TextField>(TextFormat{.size = 20, .color = 0x00FF00});
  field->setAutoSize(AutoSize::Left);
  field->setText("Tiếng Việt 江湖 무림 one two three");
  const Size oneLine(field->width(), field->height());
  field->setWordWrap(true);
  field->setWidth(oneLine.width * 0.7);
  EXPECT_EQ(field->numLines(), 2);
  EXPECT_GT(field->height(), oneLine.height * 1.5);

  const auto pixels = make<BitmapData>(400, 100);
  pixels->draw(field);
  EXPECT_NEAR(pixels->opaqueBounds().width, field->textWidth(), 6);

  field->setWordWrap(false);
  field->setAutoSize(AutoSize::Right);
  const double right = field->bounds().right();
  field->setText("short");
  EXPECT_DOUBLE_EQ(field->bounds().right(), right);

  const double limit = field->textWidth() * 0.8;
  field->setShrinkWidth(limit);
  EXPECT_LE(field->textWidth(), limit + 1);
}

TEST(TextField, ATextTooWideForItsRoomIsSetSmallerDownToTheFloorThenCutWithAnEllipsis) {
  const auto field = make<TextField>(TextFormat{.size = 24});
  field->setAutoSize(AutoSize::Left);
  field->setHtml("WWWWWW<font color='#ff0000'>WWWWWW</font>");
  const double whole = field->textWidth();
  std::vector<bool> heard;
  field->on(TextField::kCut, [&](bool cut) { heard.push_back(cut); });

  // A little too wide: smaller, and whole.
  field->setShrinkWidth(whole * 0.8);
  EXPECT_FALSE(field->isCut());
  EXPECT_LE(field->textWidth(), whole * 0.8);
  EXPECT_GT(field->smallestSize(), TextField::kReadableSize);

  // Far too wide: at the floor, cut to the room with an ellipsis in the colour of the run it ends, the text whole.
  field->setShrinkWidth(whole * 0.3);
  EXPECT_TRUE(field->isCut());
  EXPECT_EQ(field->smallestSize(), TextField::kReadableSize);
  EXPECT_LE(field->textWidth(), whole * 0.3);
  EXPECT_GT(field->textWidth(), whole * 0.2);
  EXPECT_EQ(field->text(), "WWWWWWWWWWWW");

  // A text below the floor already is not made larger, and an empty room shows the ellipsis alone.
  field->setFontSize(12);
  field->setHtml("WWWWWWWWWWWW");
  EXPECT_EQ(field->smallestSize(), 12);
  field->setShrinkWidth(1);
  EXPECT_TRUE(field->isCut());
  EXPECT_EQ(field->numLines(), 1);

  field->setShrinkWidth(0);
  EXPECT_FALSE(field->isCut());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The size of the field's letters in design pixels, as the player sees them.
double shownSize(const TextField& field) {
  const double scale =
      std::sqrt(std::abs(field.globalMatrix().determinant()) / std::abs(Stage::get().designMatrix().determinant()));
  return field.smallestSize() * scale;
}

TEST(TextField, TheFloorHoldsForTheLettersAsTheContainersShowThem) {
  // Fitted before it is placed, as a label is, then placed in a window that a short screen shows smaller.
  const auto window = Stage::get().add<Sprite>();
  window->setScale(0.8);
  const auto name = make<TextField>(TextFormat{.size = 24});
  name->setAutoSize(AutoSize::Left);
  name->setText("WWWWWWWWWWWW");
  name->setShrinkWidth(name->textWidth() * 0.3);
  EXPECT_EQ(name->smallestSize(), TextField::kReadableSize);
  window->addChild(name);
  EXPECT_GE(shownSize(*name), TextField::kReadableSize);
  EXPECT_LT(shownSize(*name), TextField::kReadableSize + 1);
  EXPECT_TRUE(name->isCut());

  // A wrapped text in a room of fixed height, set in the window: the same floor.
  const auto note = window->add<TextField>(TextFormat{.size = 24});
  note->setWordWrap(true);
  note->setWidth(200);
  note->setText("Gold into silver, young master? Tap a tier and the coins are yours at once. Gold into silver.");
  note->setShrinkHeight(note->textHeight() * 0.25);
  EXPECT_GE(shownSize(*note), TextField::kReadableSize);
  EXPECT_TRUE(note->isCut());

  // A window that pops up from small to its full size is judged as it stands once open; one that shows its content
  // larger does not lower the floor.
  const auto popping = Stage::get().add<Sprite>();
  popping->setScale(0.25);
  const auto tween = popping->tween(popping, Duration(std::chrono::seconds(1)), {.scale = 1});
  const auto larger = Stage::get().add<Sprite>();
  larger->setScale(2);
  for (const auto& holder : {popping, larger}) {
    const auto field = make<TextField>(TextFormat{.size = 24});
    field->setAutoSize(AutoSize::Left);
    field->setText("WWWWWWWWWWWW");
    field->setShrinkWidth(field->textWidth() * 0.3);
    holder->addChild(field);
    EXPECT_EQ(field->smallestSize(), TextField::kReadableSize);
  }
  Tween::kill(popping);
  for (const auto& holder : {window, popping, larger}) holder->discard();
}

TEST(TextField, AWrappedTextTooTallForItsRoomIsSetSmallerThenItsLastLineCut) {
  const auto field = make<TextField>(TextFormat{.size = 24});
  field->setAutoSize(AutoSize::Left);
  field->setWordWrap(true);
  field->setWidth(200);
  const std::string words = "Gold into silver, young master? Tap a tier and the coins are yours at once.";
  field->setHtml(words + " <font color='#ff0000'>" + words + "</font>");
  const double whole = field->textHeight();
  const int lines = field->numLines();
  std::vector<bool> heard;
  field->on(TextField::kCut, [&](bool cut) { heard.push_back(cut); });

  // A room the text's own height holds changes nothing.
  field->setShrinkHeight(whole);
  EXPECT_EQ(field->smallestSize(), 24);
  EXPECT_FALSE(field->isCut());

  // A little too low: smaller and whole, on more of the width and so on fewer lines than the same size would need.
  field->setShrinkHeight(whole * 0.8);
  EXPECT_FALSE(field->isCut());
  EXPECT_LE(field->textHeight(), whole * 0.8);
  EXPECT_LT(field->smallestSize(), 24);
  EXPECT_GT(field->smallestSize(), TextField::kReadableSize);
  EXPECT_LE(field->numLines(), lines);
  // As large as the room allows: one size larger would not fit.
  const double fitted = field->smallestSize();
  const auto larger = make<TextField>(TextFormat{.size = fitted + 1});
  larger->setWordWrap(true);
  larger->setWidth(200);
  larger->setHtml(field->html());
  EXPECT_GT(larger->textHeight(), whole * 0.8);

  // Far too low: at the floor, cut after the last line that fits, ending in an ellipsis; the text stays whole.
  field->setShrinkHeight(whole * 0.25);
  EXPECT_TRUE(field->isCut());
  EXPECT_EQ(field->smallestSize(), TextField::kReadableSize);
  EXPECT_LE(field->textHeight(), whole * 0.25);
  EXPECT_GE(field->numLines(), 2);
  const auto pixels = make<BitmapData>(220, 200);
  pixels->draw(field);
  EXPECT_LE(pixels->opaqueBounds().bottom(), whole * 0.25 + 2 * TextField::kGutter + 1);
  EXPECT_EQ(field->text(), words + " " + words);

  // A floor of the caller's, for a field that something set smaller holds.
  field->setShrinkHeight(whole * 0.25, 18);
  EXPECT_EQ(field->smallestSize(), 18);
  EXPECT_TRUE(field->isCut());

  // Without wrapping the rule has no lines to fit, and 0 switches it off.
  field->setWordWrap(false);
  EXPECT_FALSE(field->isCut());
  field->setWordWrap(true);
  field->setShrinkHeight(0);
  EXPECT_FALSE(field->isCut());
  EXPECT_EQ(field->smallestSize(), 24);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

TEST(TextField, ATapOnALinkRaisesItsTarget) {
  const auto field = Stage::get().add<TextField>(TextFormat{.size = 20});
  field->setAutoSize(AutoSize::Left);
  field->setHtml("see <a href='event:user|7'>him</a> <a href='file:///etc'>not</a>");
  std::vector<std::string> links;
  field->on(TextField::kLink, [&](const std::string& link) { links.push_back(link); });
  for (const int index : {1, 5, 9}) {
    Stage::get().pointerPressed(field->charBounds(index).center());
    Stage::get().pointerReleased(field->charBounds(index).center());
  }
  EXPECT_EQ(links, std::vector<std::string>{"user|7"});
}

TEST(TextField, EditingKeepsToTheLimitsAndToWholeCharacters) {
  Stage& stage = Stage::get();
  const auto field = stage.add<TextField>();
  field->setEditable(true);
  field->setMaxChars(5);
  field->setRestrict("^0-9");
  stage.pointerPressed({5, 5});
  stage.pointerReleased({5, 5});

  stage.textEntered("a1b\n😀c😀");
  EXPECT_EQ(field->text(), "ab😀c");
  stage.keyPressed(Key::Left);
  stage.keyPressed(Key::Backspace);
  stage.textComposed("jiang");
  EXPECT_EQ(field->text(), "abc");
  stage.textEntered("江");
  EXPECT_EQ(field->text(), "ab江c");

  stage.keyPressed(Key::Home, true);
  stage.keyPressed(Key('X'), false, true);
  stage.keyPressed(Key::End);
  stage.keyPressed(Key('V'), false, true);
  EXPECT_EQ(field->text(), "cab江");

  stage.pointerPressed({500, 500});
  stage.textEntered("z");
  EXPECT_EQ(field->text(), "cab江");
}

}  // namespace
