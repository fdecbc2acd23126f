// The two guards must find what a player would meet, and pass what is laid out on purpose.
#include "drive/Guards.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameManager.h"
#include "drive/Explore.h"
#include "drive/Finger.h"
#include "drive/Journey.h"
#include "gpu/text/CText3D.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/texture/Image.h"
#include "platform/texture/Quad.h"
#include "platform/texture/TextureAtlas.h"
#include "platform/tween/RestingPose.h"
#include "platform/tween/Tween.h"
#include "support/MovieTags.h"
#include "ui/alert/PAlert.h"
#include "ui/base/Notice.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/RFilter.h"
#include "ui/base/RSprite.h"
#include "ui/base/TimeOfDay.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/STextField.h"
#include "ui/progress/BasicProgressBar.h"
#include "ui/scroll/PScroll.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/scroll/SEaseDrag.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/scroll/ScrollAxes.h"
#include "ui/tab/RTabListPanel.h"
#include "ui/text/RTextField.h"
#include "ui/tips/CTipsBox.h"
#include "view/guide/GuideOverlay.h"
#include "view/guide/GuidePanel.h"
#include "view/scene/rescuegirls/common/TxtMovie.h"

namespace {

using namespace std::chrono_literals;

class Guards : public testing::Test {
 protected:
  void SetUp() override { journey.run("start until=toolkit"); }

  // A plate of a solid colour, drawn where it stands.
  Ref<RSprite> plate(Sprite& parent, const Rect& box, bool input = false) {
    const auto sprite = parent.addAt<RSprite>({box.x, box.y}, input);
    sprite->graphics().fillRect({0, 0, box.width, box.height}, 0x806040);
    return sprite;
  }

  Ref<RSprite> button(Sprite& parent, const Rect& box) {
    const auto control = plate(parent, box, true);
    control->on(Mouse::kClick, [] {});
    return control;
  }

  std::string faults(const drive::GuardReport& report) { return join(report.faults, "\n"); }

  drive::Journey journey;
};

// ---- controls: each rule with a fixture that must fail and one that must pass ----

TEST_F(Guards, OffWithoutReasonFailsAControlSwitchedOffWithoutSayingWhy) {
  // A container of controls switched off once it was built, as a panel that fills itself from an answer might.
  const auto panel = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  button(*panel, {10, 10, 80, 40});
  panel->setMouseChildren(false);
  // A control that switched its own input off.
  button(*GameManager::gameBox, {300, 100, 80, 40})->setMouseEnabled(false);
  // A container made without input keeps its controls from every tap as well.
  const auto strip = GameManager::gameBox->addAt<RSprite>({500, 100});
  button(*strip, {10, 10, 80, 40});
  // A card that answers taps itself acts for its children only where it says that they are only shown.
  const auto card = button(*GameManager::gameBox, {700, 100, 200, 100});
  button(*card, {20, 20, 80, 40});
  card->setMouseChildren(false);
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 4u) << faults(report);
  for (const std::string& found : report.faults) EXPECT_TRUE(found.starts_with("off-without-reason: ")) << found;
  EXPECT_PRED2(contains, report.faults[0], "switched its children's input off");
  EXPECT_PRED2(contains, report.faults[0], "[110,110");
  EXPECT_PRED2(contains, report.faults[1], "switched its own input off");
  EXPECT_EQ(report.off, 0);
}

TEST_F(Guards, OffWithoutReasonPassesAControlOffForAStatedReason) {
  button(*GameManager::gameBox, {100, 100, 80, 40})->setMouseEvent(false, InputOff::kChosen);
  const auto greyed = button(*GameManager::gameBox, {200, 100, 80, 40});
  greyed->setMouseEvent(false, InputOff::kGreyed);
  greyed->setFilter(RFilter::COLOR_MATRIX_BW);
  const auto shuffling = GameManager::gameBox->addAt<RSprite>({300, 100}, true);
  button(*shuffling, {10, 10, 80, 40});
  shuffling->setMouseEvent(false, InputOff::kHeld);
  shuffling->tween(shuffling, 1s, {.x = 320});
  // A chosen tab in a container switched off without a reason is kept from its taps by the container too.
  const auto row = GameManager::gameBox->addAt<RSprite>({500, 100}, true);
  button(*row, {10, 10, 80, 40})->setMouseEvent(false, InputOff::kChosen);
  row->setMouseChildren(false);
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 1u) << faults(report);
  EXPECT_PRED2(contains, report.faults[0], "[510,110");
  EXPECT_EQ(report.off, 3);
}

TEST_F(Guards, UntrueReasonFailsAControlOffAsGreyedThatDrawsAsLiveAndATabOffAsChosenUnchosen) {
  // A button switched off as greyed that keeps its live face.
  button(*GameManager::gameBox, {100, 100, 80, 40})->setMouseEvent(false, InputOff::kGreyed);
  // A row whose plate keeps its colours, off as greyed.
  const auto row = GameManager::gameBox->addAt<RSprite>({100, 200}, true);
  row->addAt<Bitmap>({}, make<BitmapData>(120, 60, true, 0xffc08040));
  row->on(Mouse::kClick, [] {});
  row->setMouseEvent(false, InputOff::kGreyed);
  // A row of buttons held off as greyed by their strip, none of which looks it.
  const auto strip = GameManager::gameBox->addAt<RSprite>({300, 100}, true);
  button(*strip, {0, 0, 80, 40});
  strip->setMouseChildren(false, InputOff::kGreyed);
  // A tab off as chosen that is not the chosen one: its bar shows another.
  const auto tabs = GameManager::gameBox->addAt<RTabListPanel>({500, 100});
  const auto blank = make<BitmapData>(80, 40, true, 0xff806040);
  tabs->addTabBitmapData(blank, blank, "one", 0, 0);
  tabs->addTabBitmapData(blank, blank, "two", 100, 0)->setMouseEvent(false, InputOff::kChosen);
  tabs->getTab("one")->setSelected(true);
  journey.run("wait 100ms");
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 4u) << faults(report);
  for (const std::string& found : report.faults) EXPECT_TRUE(found.starts_with("untrue-reason: ")) << found;
  EXPECT_PRED2(contains, report.faults[0], "it is off as greyed, and draws as live");
  EXPECT_PRED2(contains, report.faults[1], "[100,200 120x60]: it is off as greyed");
  EXPECT_PRED2(contains, report.faults[2], "holds it off as greyed");
  EXPECT_PRED2(contains, report.faults[3], "off as chosen");
}

TEST_F(Guards, UntrueReasonPassesAGreyedFaceFilterOrFadingAndTheChosenTab) {
  // The toolkit's own greyed face.
  const auto disabled = GameManager::gameBox->addAt<PSwfLoaderButton>({100, 100}, CommonButtons::ok());
  disabled->setEnabled(false);
  // A grey filter on the control, or on the panel that holds it; a faded drawing.
  button(*GameManager::gameBox, {300, 100, 80, 40})->setMouseEvent(false, InputOff::kGreyed);
  GameManager::gameBox->children().back()->setFilter(RFilter::COLOR_MATRIX_BW);
  const auto panel = GameManager::gameBox->addAt<RSprite>({500, 100}, true);
  button(*panel, {0, 0, 80, 40});
  panel->setMouseChildren(false, InputOff::kGreyed);
  panel->setFilter(RFilter::COLOR_MATRIX_BLACK);
  const auto faded = button(*GameManager::gameBox, {700, 100, 80, 40});
  faded->setMouseEvent(false, InputOff::kGreyed);
  faded->setAlpha(0.5);
  // A row whose art draws its taken face grey, on a plate of its own.
  const auto taken = GameManager::gameBox->addAt<RSprite>({100, 200}, true);
  taken->addAt<Bitmap>({}, make<BitmapData>(120, 60, true, 0xffa0a0a4));
  taken->on(Mouse::kClick, [] {});
  taken->setMouseEvent(false, InputOff::kGreyed);
  // The chosen tab of a bar.
  const auto tabs = GameManager::gameBox->addAt<RTabListPanel>({100, 300});
  const auto blank = make<BitmapData>(80, 40, true, 0xff806040);
  tabs->addTabBitmapData(blank, blank, "one", 0, 0);
  tabs->addTabBitmapData(blank, blank, "two", 100, 0);
  tabs->selectTabType("two");
  // A bar held off as greyed while its other way is locked: its chosen tab shows truly that a tap changes nothing.
  const auto locked = GameManager::gameBox->addAt<RTabListPanel>({100, 400});
  locked->addTabBitmapData(blank, blank, "ordinary", 0, 0);
  locked->selectTabType("ordinary");
  locked->setMouseChildren(false, InputOff::kGreyed);
  // A greyed button beneath a dialog's shade, which the player sees only dimly.
  const auto beneath = button(*GameManager::gameBox, {300, 300, 80, 40});
  beneath->setMouseEvent(false, InputOff::kGreyed);
  plate(*GameManager::gameBox, {290, 290, 100, 60});
  journey.run("wait 1s");
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_GE(report.off, 6);
}

TEST_F(Guards, StaleHoldFailsAHoldThatOutlivesWhatItWaitedFor) {
  // A panel held while nothing runs at all, as one that locks itself and forgets to let go.
  const auto locked = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  button(*locked, {10, 10, 80, 40});
  locked->setMouseChildren(false, InputOff::kHeld);
  // A card held for its turn, whose turn is over and which was never given its taps back.
  const auto card = button(*GameManager::gameBox, {300, 100, 80, 40});
  card->setMouseEvent(false, InputOff::kHeld);
  card->tween(card, 200ms, {.alpha = 0.8});
  // A button held for a request whose answer has come.
  const auto buy = button(*GameManager::gameBox, {500, 100, 80, 40});
  buy->setMouseEvent(false, InputOff::kHeld);
  Loop::beginIo().finish([] {});
  // What runs elsewhere on the screen, or a clock for ever on the screen that holds it, waits for nothing of theirs.
  const auto screen = GameManager::gameBox->addAt<RSprite>({0, 300}, true);
  const auto row = screen->addAt<RSprite>({100, 0}, true);
  button(*row, {0, 0, 80, 40});
  row->setMouseChildren(false, InputOff::kHeld);
  screen->every(1s, [] {});
  const auto glow = plate(*GameManager::gameBox, {700, 300, 40, 40});
  glow->tween(glow, 1s, {.alpha = 0.5}, {.repeat = TweenOptions::kForever, .yoyo = true});
  Loop::advance(500ms);
  Loop::settle();
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 4u) << faults(report);
  for (const std::string& found : report.faults) EXPECT_TRUE(found.starts_with("stale-hold: ")) << found;
  EXPECT_PRED2(contains, report.faults[0], "holds its children from their taps");
  EXPECT_PRED2(contains, report.faults[1], "it is held from its taps");
  EXPECT_EQ(report.off, 0);
}

TEST_F(Guards, StaleHoldPassesAHoldWhileATweenATimerOrARequestRuns) {
  // A card that turns, by a tween of its own value.
  const auto turning = button(*GameManager::gameBox, {100, 100, 80, 40});
  turning->setMouseEvent(false, InputOff::kHeld);
  turning->tweenValue(0, 180, 1s, [](double) {});
  // Boxes held while the wheel of the panel that holds them turns, frame by frame.
  const auto wheel = GameManager::gameBox->addAt<RSprite>({100, 200}, true);
  const auto boxes = wheel->addAt<RSprite>({0, 0}, true);
  button(*boxes, {0, 0, 80, 40});
  boxes->setMouseChildren(false, InputOff::kHeld);
  wheel->onFrame([] {});
  // Arrows held for a moment after each step, by a timer.
  const auto arrows = GameManager::gameBox->addAt<RSprite>({300, 100}, true);
  button(*arrows, {0, 0, 80, 40});
  arrows->setMouseChildren(false, InputOff::kHeld);
  arrows->after(1s, [] {});
  // A list of cards that flies in with the panel that holds it.
  const auto panel = GameManager::gameBox->addAt<RSprite>({500, 100}, true);
  const auto cards = panel->addAt<RSprite>({0, 0}, true);
  button(*cards, {0, 0, 80, 40});
  cards->setMouseChildren(false, InputOff::kHeld);
  panel->tween(panel, 1s, {.y = 120});
  // A shop held while its purchase is under way.
  const auto shop = GameManager::gameBox->addAt<RSprite>({700, 100}, true);
  button(*shop, {0, 0, 80, 40});
  shop->setMouseChildren(false, InputOff::kHeld);
  const IoTicket purchase = Loop::beginIo();
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.off, 5);
  purchase.finish([] {});
  Loop::settle();
  // A wheel's box held under the dialog that shows what it brought, which waits for the player's answer.
  shop->dispose();
  button(*GameManager::gameBox, {100, 400, 80, 40})->setMouseEvent(false, InputOff::kHeld);
  const auto dialog = plate(*GameManager::gameBox, {50, 350, 300, 150}, true);
  dialog->on(Mouse::kClick, [] {});
  OwnSheet::declare(*dialog);
  const drive::GuardReport answered = drive::checkControls();
  EXPECT_TRUE(answered.faults.empty()) << faults(answered);
  EXPECT_EQ(answered.off, 5);
}

TEST_F(Guards, UnseenCoverFailsATakerInFrontThatDrawsNothingThere) {
  const auto clear = [&](const Rect& box) {
    const auto cover = GameManager::gameBox->addAt<RSprite>({box.x, box.y}, true);
    cover->on(Mouse::kClick, [] {});
    return cover;
  };
  button(*GameManager::gameBox, {100, 100, 80, 40});
  clear({80, 80, 200, 100})->graphics().fillRect({0, 0, 200, 100}, 0x000000, 0);  // A fill of alpha 0.
  button(*GameManager::gameBox, {400, 100, 80, 40});
  const auto faded = plate(*GameManager::gameBox, {380, 80, 200, 100}, true);
  faded->on(Mouse::kClick, [] {});
  faded->setAlpha(0);
  button(*GameManager::gameBox, {700, 100, 80, 40});
  const auto empty = clear({680, 80, 200, 100});
  empty->addChild(make<Bitmap>(make<BitmapData>(200, 100)));  // A picture with nothing painted on it.
  // A caption laid on a button, within its box, is how the button looks: the clear cover over both is still unseen.
  const auto tier = GameManager::gameBox->addAt<RSprite>({100, 400}, true);
  button(*tier, {0, 0, 200, 60});
  plate(*tier, {50, 10, 100, 40});
  const auto cover = tier->add<Sprite>();
  cover->graphics().fillRect({-20, -20, 240, 100}, 0x000000, 0);
  // A clear cover that a tween only moves, and that stays at rest.
  button(*GameManager::gameBox, {100, 600, 80, 40});
  const auto sliding = clear({80, 580, 200, 100});
  sliding->graphics().fillRect({0, 0, 200, 100}, 0x000000, 0);
  sliding->tween(sliding, 1s, {.x = 90});
  // A floating message passing over it shows only where its letters are set, not across its wide field.
  button(*GameManager::gameBox, {500, 400, 80, 80});
  clear({500, 400, 80, 80})->graphics().fillRect({0, 0, 80, 80}, 0x000000, 0);
  const auto message = GameManager::gameBox->addAt<TextField>({300, 380});
  message->setSize(500, 100);
  message->setText("+20");
  message->setMouseEnabled(false);
  // Nor does a floating message whose letters pass over it right where the tap lands: the cover stays once it has gone.
  button(*GameManager::gameBox, {700, 600, 80, 40});
  clear({700, 600, 80, 40})->graphics().fillRect({0, 0, 80, 40}, 0x000000, 0);
  const auto passing =
      GameManager::gameBox->addAt<STextField>({600, 600}, "No flips left today. Come back tomorrow.", 28, 0xFFEA00);
  passing->setMouseEnabled(false);
  passing->setAlpha(1);  // As it stands, once faded in.
  const Rect letters = passing->inkBounds();
  passing->setPosition(740 - letters.center().x, 620 - letters.center().y);
  // Nor does a stamp that the award's holder lays on its icon, reaching past the icon's box.
  const auto award = GameManager::gameBox->addAt<RSprite>({880, 100}, true);
  button(*award, {0, 0, 50, 50});
  award->addAt<Bitmap>({12, 18}, make<BitmapData>(56, 36, false, 0xFF806040));
  award->add<Sprite>()->graphics().fillRect({0, 0, 50, 50}, 0x000000, 0);
  // Nor does a panel of another layer that fades away over both, having let the taps go: the cover stays after it.
  button(*GameManager::gameBox, {300, 250, 80, 40});
  clear({280, 230, 120, 80})->graphics().fillRect({0, 0, 120, 80}, 0x000000, 0);
  const auto lifting = plate(*GameManager::lodingBox, {260, 210, 160, 120});
  lifting->setMouseEnabled(false);
  lifting->setAlpha(0.6);
  lifting->tween(lifting, 1s, {.autoAlpha = 0});
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 9u) << faults(report);
  for (const std::string& found : report.faults) EXPECT_TRUE(found.starts_with("unseen-cover: ")) << found;
}

TEST_F(Guards, UnseenCoverPassesAShadeASolidCoverAFieldToTypeInAndADialogStillOpening) {
  button(*GameManager::gameBox, {100, 100, 80, 40});
  const auto shade = GameManager::gameBox->addAt<RSprite>({0, 0}, true);
  shade->graphics().fillRect({0, 0, 300, 300}, 0x000000, 0.5);
  shade->on(Mouse::kClick, [] {});
  button(*GameManager::gameBox, {500, 100, 80, 40});
  const auto cover = plate(*GameManager::gameBox, {450, 50, 300, 200}, true);
  cover->on(Mouse::kClick, [] {});
  const auto opening = GameManager::gameBox->addAt<RSprite>({100, 400}, true);
  button(*opening, {10, 10, 80, 40});
  opening->setAlpha(0.5);
  opening->tween(opening, 1s, {.alpha = 1});
  // An empty field over the box drawn for it takes the tap to type.
  button(*GameManager::gameBox, {400, 400, 300, 40});
  const auto field = GameManager::gameBox->addAt<TextField>({405, 405});
  field->setSize(290, 30);
  field->setEditable(true);
  // A clear cover that a tween fades away, and hides at its end, as a closing talk.
  button(*GameManager::gameBox, {800, 400, 80, 40});
  const auto leaving = GameManager::gameBox->addAt<RSprite>({780, 380}, true);
  leaving->graphics().fillRect({0, 0, 200, 100}, 0x000000, 0);
  leaving->setAlpha(0.03);
  leaving->tween(leaving, 1s, {.autoAlpha = 0});
  // And one that slides off the screen.
  button(*GameManager::gameBox, {800, 600, 80, 40});
  const auto sliding = GameManager::gameBox->addAt<RSprite>({780, 580}, true);
  sliding->graphics().fillRect({0, 0, 200, 100}, 0x000000, 0);
  sliding->tween(sliding, 1s, {.y = 2000});
  // A panel that fades in, all but unseen yet.
  button(*GameManager::gameBox, {100, 600, 80, 40});
  const auto arriving = plate(*GameManager::gameBox, {80, 580, 200, 100}, true);
  arriving->on(Mouse::kClick, [] {});
  arriving->setAlpha(0.01);
  arriving->tween(arriving, 1s, {.alpha = 1});
  // A clear cover beneath a panel of another layer that fades in over it: once it stands, it is seen in front.
  button(*GameManager::gameBox, {500, 600, 80, 40});
  const auto under = GameManager::gameBox->addAt<RSprite>({480, 580}, true);
  under->graphics().fillRect({0, 0, 120, 80}, 0x000000, 0);
  under->on(Mouse::kClick, [] {});
  const auto coming = plate(*GameManager::lodingBox, {460, 560, 160, 120});
  coming->setMouseEnabled(false);
  coming->setAlpha(0.3);
  coming->tween(coming, 1s, {.alpha = 1});
  // A tip opened at the tap, over a layer that listens for every tap: its frame's corner is clear just where the tap
  // lands, but the tip is seen to stand there.
  button(*GameManager::gameBox, {320, 280, 80, 40});
  const auto layer = GameManager::gameBox->addAt<RSprite>({0, 0}, true);
  layer->on(Mouse::kClick, [] {});
  const auto tip = layer->addAt<RSprite>({358, 298});
  OwnSheet::declare(*tip);
  tip->graphics().fillRect({0, 0, 200, 100}, 0x000000, 0);
  tip->addAt<Bitmap>({6, 6}, make<BitmapData>(188, 88, false, 0xFF302820));
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.covered, 9);
}

TEST_F(Guards, BareTextOverFailsATextThatSwallowsTheTap) {
  button(*GameManager::gameBox, {100, 100, 200, 40});
  GameManager::gameBox->addAt<TextField>({110, 105})->setText("Tap here");
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 1u) << faults(report);
  EXPECT_PRED2(contains, report.faults[0], "bare-text-over: ");
}

TEST_F(Guards, BareTextOverPassesACaptionThatLetsTheTapThrough) {
  button(*GameManager::gameBox, {100, 100, 200, 40});
  const auto caption = GameManager::gameBox->addAt<TextField>({110, 105});
  caption->setText("Tap here");
  caption->setMouseEnabled(false);
  // A window over a stage that takes taps across the screen, with a line on it that takes the taps on it.
  const auto stage = GameManager::gameBox->addAt<RSprite>({0, 160}, true);
  stage->graphics().fillRect({0, 0, Stage::get().stageWidth() * 0.8, Stage::get().stageHeight() * 0.7}, 0x406080);
  stage->on(Mouse::kClick, [] {});
  const auto window = plate(*GameManager::gameBox, {100, 200, 600, 300}, true);
  const auto line = window->addAt<TextField>({20, 20});
  line->setSize(560, 260);
  line->setText("A line of the window over the middle of the stage");
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.passed, 1);
}

TEST_F(Guards, NothingToTapFailsAPictureThatListens) {
  const auto picture = GameManager::gameBox->addAt<Bitmap>({100, 100}, make<BitmapData>(80, 40, false, 0xFF806040));
  picture->on(Mouse::kClick, [] {});
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 1u) << faults(report);
  EXPECT_PRED2(contains, report.faults[0], "nothing-to-tap: ");
  EXPECT_PRED2(contains, report.faults[0], "never takes a tap itself");
}

TEST_F(Guards, NothingToTapPassesACardThatAnswersForItsChildren) {
  const auto card = button(*GameManager::gameBox, {100, 100, 200, 100});
  card->setMouseChildren(false, InputOff::kShowOnly);
  button(*card, {20, 20, 80, 40});
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.passed, 2);
}

// ---- what every check that taps takes for a control ----

TEST_F(Guards, EachKindOfPressIsAControlToTapAndWhatADragScrollsIsNone) {
  Sprite& screen = *GameManager::gameBox;
  int taken = 0, steps = 0, placed = 0;
  // A row that hears the press, then the release on the stage, as a row of an exchange drawn as one large button.
  const auto row = plate(screen, {60, 60, 300, 90}, true);
  row->on(Mouse::kDown, [&, at = row.get()] {
    at->listen(Stage::get(), Stage::kPointerReleased,
               [&, at](MouseEvent& release) { taken += at->hitTestPoint(release.stage); }, {.once = true});
  });
  // An arrow that steps at its press and again while it is held.
  const auto arrow = plate(screen, {60, 200, 60, 60}, true);
  UniqueHandle repeats;
  arrow->on(Mouse::kDown, [&, at = arrow.get()] {
    ++steps;
    repeats = at->every(100ms, [&] { ++steps; });
    at->listen(Stage::get(), Stage::kPointerReleased, [&] { repeats.cancel(); }, {.once = true});
  });
  // A piece that a drag puts on its slot.
  const auto slot = plate(screen, {600, 400, 120, 120});
  const auto piece = plate(screen, {600, 60, 80, 80}, true);
  piece->on(Mouse::kDown, [&, at = piece.get(), home = piece->position()] {
    at->startDrag();
    at->listen(Stage::get(), Stage::kPointerReleased,
               [&, at, home](MouseEvent& release) {
                 at->stopDrag();
                 placed += slot->hitTestPoint(release.stage);
                 at->setPosition(home);
               },
               {.once = true});
  });
  // What a drag scrolls: a map dragged by its own presses, and a list's window over rows that have not come yet.
  const auto map = plate(screen, {60, 330, 300, 200}, true);
  map->on(Mouse::kDown, [at = map.get()] { at->startDrag(); });
  ScrollAxes::declare(*map, {.across = true, .down = true});
  screen.add<PScroll>(400, 560, 400, 150, plate(screen, {0, 0, 400, 150}, true));

  std::vector<const DisplayObject*> listed;
  std::vector<Point> aims;
  for (const drive::TappableControl& control : drive::tappableControls()) {
    listed.push_back(control.object);
    aims.push_back(control.aim);
  }
  EXPECT_EQ(listed, (std::vector<const DisplayObject*>{row.get(), arrow.get(), piece.get()}));
  ASSERT_EQ(aims.size(), 3u);
  // Each answers the tap that the checks give it at its aim, and the piece its drag.
  drive::tap(aims[0]);
  drive::tap(aims[1], 350ms);
  drive::drag(aims[2], slot->boundsIn(nullptr).center());
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(placed, 1);
}

TEST_F(Guards, UnderControlFailsAControlThatAnotherOfItsScreenLiesOver) {
  // An arrow whose right half lies under the maximum button beside it: a tap on the arrow gives the maximum.
  const auto chooser = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  button(*chooser, {0, 0, 80, 40});
  button(*chooser, {30, 0, 80, 40});
  // A card of the same panel that listens itself, laid over a button by a picture of its own.
  const auto panel = GameManager::gameBox->addAt<RSprite>({100, 300}, true);
  button(*panel, {0, 0, 80, 40});
  const auto card = panel->addAt<RSprite>({20, -10}, true);
  card->on(Mouse::kClick, [] {});
  card->addAt<Bitmap>({}, make<BitmapData>(120, 60, false, 0xFF806040));
  const drive::GuardReport report = drive::checkControls();
  ASSERT_EQ(report.faults.size(), 2u) << faults(report);
  for (const std::string& found : report.faults) EXPECT_TRUE(found.starts_with("under-control: ")) << found;
  EXPECT_PRED2(contains, report.faults[0], "[130,100 80x40] of the same screen lies over it");
  EXPECT_PRED2(contains, report.faults[1], "[120,290 120x60] of the same screen lies over it");
  EXPECT_EQ(report.passed, 2);
}

// A step of the tutorial that waits for a tap anywhere.
struct TapAnywhere : GuideOverlay {
  TapAnywhere() : GuideOverlay([] {}) {
    setAlpha(1);
    awaitTap();
  }
};

TEST_F(Guards, UnderControlPassesControlsUnderADialogAShadeTheTutorialACardAndAListsWindow) {
  // A dialog opened from the panel, within it, whose button lies over one of the panel's.
  const auto panel = GameManager::gameBox->addAt<RSprite>({100, 100}, true);
  button(*panel, {0, 0, 80, 40});
  const auto dialog = panel->addAt<RSprite>({-20, -20}, true);
  OwnSheet::declare(*dialog);
  button(*dialog, {20, 10, 120, 60});
  // The panel's own shade, that takes every tap on what lies beneath it.
  const auto shaded = GameManager::gameBox->addAt<RSprite>({0, 0}, true);
  button(*shaded, {300, 100, 80, 40});
  const auto shade = shaded->add<RSprite>(true);
  shade->graphics().fillRect({0, 0, Stage::get().stageWidth() * 0.6, Stage::get().stageHeight() * 0.6}, 0, 0.5);
  shade->on(Mouse::kClick, [] {});
  // The tutorial's bubble, laid beside its target in the target's own panel, over a button of that panel; and a step
  // of the tutorial that waits for a tap anywhere over another.
  const auto guided = GameManager::gameBox->addAt<RSprite>({700, 100}, true);
  const auto target = button(*guided, {0, 0, 80, 40});
  button(*guided, {100, 0, 80, 40});
  guided->addAt<GuidePanel>({}, "Tap here", InfoGuideSingleData{.object = target})->setPosition(90, -10);
  button(*guided, {0, 200, 80, 40});
  GameManager::lodingBox->add<TapAnywhere>()->graphics().fillRect({650, 250, 200, 100}, 0, 0.5);
  // A card that answers for the buttons it shows.
  const auto card = button(*GameManager::gameBox, {100, 500, 200, 100});
  card->setMouseChildren(false, InputOff::kShowOnly);
  button(*card, {20, 20, 80, 40});
  // A piece laid on its slot, both of one board.
  const auto board = GameManager::gameBox->addAt<RSprite>({850, 400}, true);
  button(*board, {0, 0, 90, 90});
  button(*board, {17, 17, 56, 56});
  // A toggle's knob, which shows one face over the other.
  const auto knob = GameManager::gameBox->addAt<RSprite>({400, 500}, true);
  button(*knob, {0, 0, 60, 44});
  button(*knob, {0, 0, 60, 44});
  // A row's button scrolled under the list's window: the list takes the drag there.
  const auto rows = make<RSprite>(true);
  button(*rows, {10, 170, 200, 60});
  GameManager::gameBox->addAt<SVSimpleScroll>({500, 400}, 300, 200, rows, 600);
  const drive::GuardReport report = drive::checkControls();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.covered, 6);
}

// ---- layout: each rule has a fixture that must fail and one that must pass ------------------------------------------

// The findings of `layout` that name a rule, each starting with the rule's name.
std::vector<std::string> broken(const std::string& rule, bool titlesOnPlates = false) {
  std::vector<std::string> found;
  for (const std::string& fault : drive::checkLayout(titlesOnPlates).faults) {
    if (fault.starts_with(rule + ": ")) found.push_back(fault);
  }
  return found;
}

std::string each(const std::vector<std::string>& found) { return join(found, "\n"); }

// Whether one of the findings names that text.
bool names(const std::vector<std::string>& found, const std::string& text) {
  return std::any_of(found.begin(), found.end(), [&](const std::string& f) { return contains(f, '"' + text + '"'); });
}

TEST_F(Guards, ReadableFailsSmallTextsOfBothLayers) {
  GameManager::gameBox->add<RSprite>()->addLabel({100, 100}, "Tiny", {.size = 10});
  Stage::get().gpuRoot().addAt<CText3D>({100, 300}, "Small print", 0xFFFFFF, 10);
  const auto found = broken("readable");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "Tiny") && names(found, "Small print")) << each(found);
  EXPECT_PRED2(contains, each(found), "is set at 10 px, below the floor of 14");
}

TEST_F(Guards, ReadablePassesTextsAtTheFloorAndAbove) {
  GameManager::gameBox->add<RSprite>()->addLabel({100, 100}, "At the floor", {.size = 14});
  GameManager::gameBox->addChild(RTextField::initBmpTextField(100, 200, "Drawn into a picture", 0xFFFFFF, 16));
  Stage::get().gpuRoot().addAt<CText3D>({100, 300}, "Large print", 0xFFFFFF, 20);
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 3);
}

TEST_F(Guards, OwnBoxFailsATextLongerThanItsField) {
  const auto field = GameManager::gameBox->addAt<TextField>({100, 100});
  field->setSize(80, 30);
  field->setText("A caption far too long");
  EXPECT_TRUE(names(broken("own-box"), "A caption far too long"));
}

TEST_F(Guards, OwnBoxAndClipPassAFieldBeingTypedInScrolledSideways) {
  const auto field =
      GameManager::gameBox->addAt<TextField>({Stage::get().stageWidth() - 200, 100}, TextFormat{.size = 20});
  field->setSize(200, 34);
  field->setEditable(true);
  field->setText("A message typed on and on, past its end");
  Stage::get().setFocus(field);
  field->setSelection(static_cast<int>(field->text().size()), static_cast<int>(field->text().size()));
  const Rect lines = field->inkBounds();
  ASSERT_TRUE(lines.x < 0 || lines.right() > 200) << "the field's text runs past its box, as typing scrolls it";
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 1);
}

TEST_F(Guards, ClipFailsATextCutAcrossAListPastTheScreenOrStrayedOffAWholeRowPastTheWindow) {
  const auto rows = make<RSprite>();
  rows->addLabel({0, 20}, "A row running past its side, on and on", {.size = 24});
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 100}, 300, 200, rows, 600);
  const auto strip = plate(*GameManager::gameBox, {0, 500, Stage::get().stageWidth() + 400, 80});
  strip->addLabel({Stage::get().stageWidth() - 60, 20}, "Past the edge", {.size = 24});
  // A cost moved wholly below the foot of the screen, where no drag brings it back.
  strip->addLabel({400, Stage::get().stageHeight()}, "1000", {.size = 24});
  // A row that shows whole at the top of its list, its name moved up off the row past the window: a drag brings the
  // name in only with the row, which shows already.
  const auto list = make<RSprite>();
  plate(*list, {0, 20, 300, 60})->addLabel({10, -140}, "Moved off its row", {.size = 24});
  plate(*list, {0, 90, 300, 60});
  GameManager::gameBox->addAt<SVSimpleScroll>({500, 100}, 300, 200, list, 600);
  // A paged list whose page shows whole, a record's line grown past the window's side: a drag brings in the next page,
  // and never the rest of the line.
  const auto pages = GameManager::gameBox->addAt<RSprite>({100, 600});
  pages->setClipRect(Rect{0, 0, 400, 100});
  const auto page = pages->add<RSprite>();
  ScrollAxes::declare(*page, {.across = true, .paged = true});
  plate(*page, {0, 0, 390, 90})->addLabel({200, 30}, "No opponent this turn", {.size = 24});
  const auto found = broken("clip");
  EXPECT_EQ(found.size(), 5u) << each(found);
  EXPECT_PRED2(contains, each(found), "\"No opponent this turn\" [300,630 ");
  EXPECT_PRED2(contains, each(found), "on a page that shows whole there");
  EXPECT_TRUE(names(found, "Moved off its row")) << each(found);
  EXPECT_TRUE(names(found, "1000")) << each(found);
  EXPECT_PRED2(contains, each(found), "cut away wholly");
  EXPECT_TRUE(names(found, "A row running past its side, on and on")) << each(found);
  EXPECT_TRUE(names(found, "Past the edge")) << each(found);
}

TEST_F(Guards, ClipPassesWhatADragBringsIntoView) {
  const auto rows = make<RSprite>();
  rows->addLabel({0, 185}, "Half below the window", {.size = 24});
  rows->addLabel({0, 400}, "Wholly below the window", {.size = 24});
  // A row below the window, whose name it cuts away with the row.
  plate(*rows, {0, 260, 300, 60})->addLabel({10, 15}, "With its row", {.size = 24});
  const auto list = make<RSprite>();
  plate(*list, {0, 170, 300, 60})->addLabel({10, 15}, "Half below with its row", {.size = 24});
  // A section's title just above its row, cut at the window's top while the row shows whole: a drag brings both.
  plate(*list, {0, 30, 300, 60})->addLabel({10, -40}, "Title above its row", {.size = 24});
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 100}, 300, 200, rows, 600);
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 400}, 300, 200, list, 600);
  // A folded menu's window shut to nothing, and a panel slid up out of its window.
  const auto menu = GameManager::gameBox->addAt<RSprite>({600, 100});
  menu->addLabel({0, 0}, "Folded away", {.size = 24});
  menu->setClipRect(Rect{0, 0, 200, 0});
  const auto window = GameManager::gameBox->addAt<RSprite>({600, 300});
  window->setClipRect(Rect{0, 0, 300, 200});
  plate(*window, {0, 150, 300, 50});
  const auto drawer = plate(*window, {0, -150, 300, 120});
  drawer->addLabel({10, 10}, "Slid away", {.size = 24});
  const auto map = plate(*GameManager::gameBox, {0, 500, Stage::get().stageWidth() + 400, 80});
  map->keep(make<SEaseDrag>(map, Rect{-400, 500, 400, 0}));
  map->addLabel({Stage::get().stageWidth() - 60, 20}, "Past the edge of a map", {.size = 24});
  map->addLabel({Stage::get().stageWidth() + 100, 20}, "Wholly past it", {.size = 24});
  // A paged list at rest between two pages: each record that its window cuts is cut with its cell, which the drag
  // brings in whole.
  const auto pages = GameManager::gameBox->addAt<RSprite>({100, 630});
  pages->setClipRect(Rect{0, 0, 400, 100});
  const auto paged = pages->addAt<RSprite>({-200, 0});
  ScrollAxes::declare(*paged, {.across = true, .paged = true});
  plate(*paged, {0, 0, 390, 90})->addLabel({20, 30}, "Going out", {.size = 24});
  plate(*paged, {400, 0, 390, 90})->addLabel({150, 30}, "Coming in", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 8);
}

// Five rows of 60 with gaps of 10 end at 340; a range that says 270 ends a row short. Rows are bare lines, or cards of
// a plate with the line laid on it.
Ref<RSprite> fiveRows(bool cards = false, const std::string& row = "Row") {
  const auto rows = make<RSprite>();
  for (int i = 0; i < 5; ++i) {
    const auto holder = cards ? rows->addAt<RSprite>({0, 70.0 * i}) : rows;
    if (cards) holder->graphics().fillRect({0, 0, 280, 60}, 0x806040);
    holder->addLabel({10, cards ? 15 : 70.0 * i + 15}, concat(row, " ", i + 1), {.size = 24});
  }
  return rows;
}

TEST_F(Guards, LastRowFailsAListWhoseRangeEndsARowShort) {
  // The last line lies wholly below the window, and so does the last card, plate and all, of which nothing shows.
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 100}, 300, 200, fiveRows(), 270);
  GameManager::gameBox->addAt<SVSimpleScroll>({500, 100}, 300, 200, fiveRows(true, "Card"), 270);
  // A card half below the foot: a range that ends half a row short.
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 400}, 300, 200, fiveRows(true, "Half"), 310);
  // A column of icons that say nothing, its last one half below the foot.
  const auto icons = make<RSprite>();
  for (int i = 0; i < 5; ++i) icons->addAt<Bitmap>({10, 70.0 * i}, make<BitmapData>(60, 60, true, 0xffc08040));
  GameManager::gameBox->addAt<SVSimpleScroll>({500, 400}, 300, 200, icons, 310);
  // A cliff that only the screen's edge cuts, at its end with its last name below the screen's foot.
  const double foot = Stage::get().stageHeight();
  const auto cliff = plate(*GameManager::gameBox, {850, foot - 300, 150, 400}, true);
  ScrollAxes::declare(*cliff, {.down = true});
  cliff->addLabel({10, 20}, "Rank 1", {.size = 24});
  cliff->addLabel({10, 330}, "Rank 2", {.size = 24});
  journey.run("wait 1s\nto-end\nwait 1s");
  const auto found = broken("last-row");
  ASSERT_EQ(found.size(), 5u) << each(found);
  EXPECT_TRUE(names(found, "Row 5") && names(found, "Card 5") && names(found, "Half 5") && names(found, "Rank 2"))
      << each(found);
  EXPECT_PRED2(contains, found[0], "lies wholly below the foot");
  EXPECT_PRED2(contains, found[2], "runs past the foot");
  EXPECT_PRED2(contains, found[3], "Bitmap");
  EXPECT_PRED2(contains, found[0], "no drag brings it into view");
}

TEST_F(Guards, LastRowPassesAListAtItsEndAndOneThatNoDragHasBroughtThere) {
  // Brought to its end, its last row shows whole, and so does its last card; a ground as tall as the whole list runs on
  // beneath the foot, as the list's paper does.
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 100}, 300, 200, fiveRows(), 340);
  const auto cards = fiveRows(true);
  cards->addChildAt(make<Bitmap>(make<BitmapData>(290, 600, true, 0xff403020)), 0);
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 400}, 300, 200, cards, 340);
  // A drawer that the screen's edge cuts, in no window of its own, its card waiting below the foot for a toggle.
  const auto drawer = plate(*GameManager::gameBox, {600, Stage::get().stageHeight() - 100.0, 300, 300}, true);
  ScrollAxes::declare(*drawer, {.down = true});
  plate(*drawer, {0, 150, 300, 100})->addLabel({10, 20}, "Waits below", {.size = 24});
  journey.run("wait 1s\nto-end\nwait 1s");
  // A list dragged back up after, and one added since, stand where a drag brings in more.
  const auto later = GameManager::gameBox->addAt<SVSimpleScroll>({500, 100}, 300, 200, fiveRows(), 270);
  journey.run("wait 1s");
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(broken("last-row").empty()) << faults(report);
  journey.run("drag 250,150 250,350\nwait 2s");
  EXPECT_TRUE(broken("last-row").empty()) << faults(drive::checkLayout());
}

TEST_F(Guards, LastRowLeavesAListThatChangesByItselfWhereItStands) {
  // A share's clock counts down on a card: the list never looks the same over a rest, so no drag is judged to have
  // brought it to its end, and its rows below the window are no fault.
  const auto rows = fiveRows();
  const auto clock = rows->addLabel({200, 15}, "0", {.size = 24});
  auto ticks = std::make_shared<int>(0);
  rows->every(300ms, [clock, ticks] { clock->setText(concat(++*ticks)); });
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 100}, 300, 200, rows, 340);
  journey.run("wait 1s\nto-end\nwait 1s");
  EXPECT_TRUE(broken("last-row").empty()) << faults(drive::checkLayout());
}

TEST_F(Guards, LastRowJudgesAListOfRowsThatLookAlikeWhereItsRangeEnds) {
  // A log of thirty gifts alike but the last, as the widest data gives it: a drag that moves it by whole rows shows the
  // window as it looked before, yet the rows moved. It is dragged on to its true end, where its last line shows whole.
  const auto rows = make<RSprite>(true);
  constexpr int kRows = 30;
  for (int i = 0; i < kRows; ++i) {
    rows->addLabel({10, 80.0 * i + 20}, i == kRows - 1 ? "Last gift" : "Rose from Far Crane", {.size = 24});
  }
  rows->graphics().fillRect({0, 0, 500, 80.0 * kRows}, 0, 0);
  GameManager::gameBox->add<RVScrollBar>(100, 100, 500, 400, rows, true);
  journey.run("wait 1s\nto-end\nwait 1s");
  EXPECT_TRUE(broken("last-row").empty()) << faults(drive::checkLayout());
  EXPECT_EQ(rows->globalMatrix().ty, 100 - 80.0 * kRows + 400) << "the list stands at the end of its range";
}

TEST_F(Guards, LastRowLeavesAListThatTheDragsGaveUpOnBeforeItsEnd) {
  // A long news list in a window one row high: each drag brings a little more, and the drags end before the list does.
  // It stands short of its end, where a drag would still bring in the row that its window cuts.
  const auto rows = make<RSprite>();
  constexpr int kRows = 400;
  for (int i = 0; i < kRows; ++i) rows->addLabel({10, 30.0 * i + 2}, concat("Report ", i + 1), {.size = 18});
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 100}, 300, 85, rows, 30.0 * kRows);
  journey.run("wait 1s\nto-end\nwait 1s");
  EXPECT_TRUE(broken("last-row").empty()) << faults(drive::checkLayout());
}

// The toolkit's bar, its fill running from 14 to 324 over a track of 338, drawn with a fill picture of that width.
Ref<BasicProgressBar> bar(Sprite& parent, Point at, double fillWidth, double current, double total) {
  const auto shown =
      parent.addAt<BasicProgressBar>(at, make<BitmapData>(338, 34, true, 0xff303030), Point(),
                                     make<BitmapData>(fillWidth, 22, true, 0xffc02020), Point(14, 6), 324);
  shown->update(current, total);
  return shown;
}

TEST_F(Guards, BarFillFailsAFillThatShowsAnotherFigureThanItsBar) {
  // Full, with a fill picture half as wide as the track: the mask that reveals it moves past its end, and an empty bar
  // says 10/10.
  bar(*GameManager::gameBox, {100, 100}, 155, 10, 10);
  // A fill that a screen hid while its figure stands at two thirds.
  bar(*GameManager::gameBox, {100, 200}, 310, 2, 3)->children()[1]->setVisible(false);
  journey.run("wait 1s");
  const auto found = broken("bar-fill");
  ASSERT_EQ(found.size(), 2u) << each(found);
  EXPECT_PRED2(contains, found[0], "fills 0% of its track 114,106 310x22, and its figure is 100% of the whole");
  EXPECT_PRED2(contains, found[1], "fills 0% of its track 114,206 310x22, and its figure is 67%");
}

TEST_F(Guards, BarFillPassesFillsAtTheirFiguresWhereverTheyAreCut) {
  bar(*GameManager::gameBox, {100, 100}, 310, 10, 10);
  bar(*GameManager::gameBox, {100, 150}, 310, 0, 10);
  // A narrow fill picture is no fault while the figure stays within it.
  bar(*GameManager::gameBox, {100, 200}, 155, 4, 10);
  // On its way, the fill is judged where its tween leaves it.
  bar(*GameManager::gameBox, {100, 250}, 310, 3, 10)->update(7, 10);
  // A list's window that cuts a bar cuts its track with it, and a hidden bar shows no figure.
  const auto window = GameManager::gameBox->addAt<RSprite>({500, 100});
  window->setClipRect(Rect{0, 0, 200, 100});
  bar(*window, {0, 0}, 310, 10, 10);
  bar(*GameManager::gameBox, {500, 300}, 155, 10, 10)->setVisible(false);
  journey.run("wait 100ms");
  EXPECT_TRUE(broken("bar-fill").empty()) << faults(drive::checkLayout());
}

// What the server answered, so many seconds ago, oldest first, as the run's stand-in lends it to the guard: times left
// by their names, other numbers and moments.
void answered(const std::vector<std::tuple<std::string, double, int>>& numbers) {
  const auto times = std::make_shared<drive::ServerTimes>();
  const double now = static_cast<double>(Loop::now()) / 1000;
  for (const auto& [member, value, ago] : numbers) {
    if (value > 1e9) {
      times->moments.insert(value);
      continue;
    }
    times->ends.insert(now - ago + value);
    times->begins.insert(now - ago - value);
    if (contains(member, "time") || contains(member, "cd")) {
      times->endsByName[member] = now - ago + value;
    } else {
      times->durations.insert(value);
    }
  }
  drive::readServerTimes([times]() -> const drive::ServerTimes& { return *times; });
}

TEST_F(Guards, CountdownFailsAClockThatDisagreesWithTheServersTimeLeft) {
  answered({{"ArenaService.info content.left_time", 3600, 0},
            {"ShopService.info content.refresh_left_time", 90, 30},
            {"BossService.info content.cd_time", 600, 0}});
  // Counted from twice the time left, from the time as it was answered half a minute ago, and a minute short.
  GameManager::gameBox->add<RSprite>()->addLabel({100, 100}, "Ends in 02:00:00", {.size = 24});
  GameManager::gameBox->add<RSprite>()->addLabel({100, 200}, "01:30", {.size = 24});
  GameManager::gameBox->add<RSprite>()->addLabel({100, 300}, "Revives in 09:00", {.size = 24});
  // An event's opening hour in the week, which its text says it shows, is no countdown.
  TimeOfDay::declare(*GameManager::gameBox->add<RSprite>()->addLabel({100, 400}, "Sun 20:30", {.size = 24}));
  // Nor is a span that a sentence tells, as the world boss's report of when it fell.
  GameManager::gameBox->add<RSprite>()->addLabel({100, 500}, "The boss fell 02:05 after the gates opened.",
                                                 {.size = 24});
  const auto found = broken("countdown");
  ASSERT_EQ(found.size(), 3u) << each(found);
  // Ages counted up from a figure answered ten minutes ago, a minute short of it and a minute past it, agree with none.
  answered({{"ArenaService.info content.left_time", 3600, 0},
            {"ShopService.info content.refresh_left_time", 90, 30},
            {"ShippingService.showDrunkery content.abroad_goods.0.age", 2474, 600}});
  GameManager::gameBox->add<RSprite>()->addLabel({100, 600}, "00:50:14", {.size = 24});
  GameManager::gameBox->add<RSprite>()->addLabel({300, 600}, "00:52:14", {.size = 24});
  EXPECT_EQ(broken("countdown").size(), 5u) << each(broken("countdown"));
  EXPECT_PRED2(contains, found[0], "\"Ends in 02:00:00\"");
  EXPECT_PRED2(contains, found[0],
               "counts 7200 s, and no time that the server answered agrees with it, while "
               "ArenaService.info content.left_time has 3600 s left");
  EXPECT_PRED2(contains, found[1], "ShopService.info content.refresh_left_time has 60 s left");
  EXPECT_PRED2(contains, found[2], "BossService.info content.cd_time has 600 s left");
}

TEST_F(Guards, CountdownPassesClocksOfTheServersTimesAndClocksOfTheClientsOwn) {
  const double inTenMinutes = static_cast<double>(Loop::wallClock()) / 1000 + 600;
  answered({{"ArenaService.info content.left_time", 3600, 2},
            {"TowerService.info content.cd_time", 19815, 0},
            {"ShopService.info content.refresh_left_time", 10, 20},
            // A time left that no name says, a duration shown as it stands, and a moment to count to.
            {"AllianceBattleService.inAllianceBattle content.sec", 5400, 2},
            {"AllianceBattleService.inAllianceBattle content.para.protect", 300, 30},
            {"BossService.info content.ends", inTenMinutes, 0},
            {"InnService.getInfo content.rooms.0.cd_time", 30, 0},
            // A clock that counts from an earlier answer of a time left than the latest, which says the same time.
            {"ServerPkService.inRound content.cd_time", 86399, 4},
            {"ServerPkService.inRound content.cd_time", 86396, 0},
            // An age that counts up from the one answered ten minutes ago.
            {"ShippingService.showDrunkery content.abroad_goods.0.age", 2474, 600}});
  const auto panel = GameManager::gameBox->add<RSprite>();
  panel->addLabel({100, 100}, "00:59:58", {.size = 24});
  // A clock of hours and minutes, to the minute.
  panel->addLabel({100, 150}, "Opens in 05:30", {.size = 24});
  panel->addLabel({100, 200}, "01:29:58", {.size = 24});
  panel->addLabel({100, 250}, "Protected for 00:05:00", {.size = 24});
  panel->addLabel({100, 300}, "10:00", {.size = 24});
  // Ten seconds past the server's time, so that the room it shows is surely free when it ends.
  panel->addLabel({300, 100}, "00:40", {.size = 24});
  panel->addLabel({300, 150}, "23:59:55", {.size = 24});
  // With each time left of the server's on its clock, a clock of the client's own, and a day's hours, are none of
  // theirs; a time that ran out ten seconds ago is shown by no clock.
  panel->addLabel({100, 350}, "Free in 00:07:00", {.size = 24});
  panel->addLabel({100, 400}, "Open 12:00-14:00", {.size = 24});
  panel->addLabel({100, 450}, "The ranking settles at 12-31 22:00.", {.size = 24});
  panel->addLabel({300, 200}, "00:51:15", {.size = 24});
  EXPECT_TRUE(broken("countdown").empty()) << faults(drive::checkLayout());
  // Nor is a clock judged where the server answered no time left.
  answered({{"AllianceBattleService.inAllianceBattle content.sec", 5400, 0}});
  panel->addLabel({100, 500}, "Ends in 02:00:00", {.size = 24});
  EXPECT_TRUE(broken("countdown").empty()) << faults(drive::checkLayout());
}

TEST_F(Guards, ClipJudgesEachSideByTheWindowThatEndsThere) {
  // A strip of cards dragged sideways in its window, a card's vertical list slid partly past the window's left: a row
  // that the window's left cuts is brought into view by a drag, one that runs past the list's own right side is not.
  const auto window = GameManager::gameBox->addAt<RSprite>({100, 300});
  window->setClipRect(Rect{0, 0, 800, 250});
  const auto strip = window->addAt<RSprite>({-96, 0});
  strip->keep(make<SEaseDrag>(strip, Rect{-400, 0, 400, 0}));
  const auto rows = make<RSprite>();
  rows->addLabel({70, 20}, "Not fought yet", {.size = 24});
  rows->addLabel({220, 100}, "A row running past its side", {.size = 24});
  // The list lies in its card's panel, as far from the strip as a card's list is.
  strip->add<RSprite>()->add<RSprite>()->addAt<SVSimpleScroll>({0, 0}, 310, 200, rows, 600);
  const auto found = broken("clip");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "A row running past its side")) << each(found);
}

TEST_F(Guards, FrameFailsASentenceRunningPastALargePanelsEdge) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  panel->addLabel({480, 360}, "An ordinary sentence", {.size = 20});
  const auto small = plate(*panel, {20, 100, 130, 30});
  small->addLabel({0, 0}, "Far too long for its plate", {.size = 20});
  // A name on the panel that runs on onto the plate of the next column.
  const auto column = plate(*panel, {245, 200, 280, 150});
  column->addLabel({20, 80}, "In its column", {.size = 20});
  panel->addLabel({60, 210}, "Grey Heron Grey Heron Grey Heron", {.size = 20});
  // A count is a badge only on an icon or a portrait: at a strip's end it runs past the strip.
  const auto strip = plate(*panel, {20, 360, 400, 36});
  strip->addLabel({352, 4}, "34000", {.size = 20});
  // A sentence laid over a small picture on the panel is framed by the panel beneath it, past whose edge it runs.
  plate(*panel, {60, 300, 30, 30});
  panel->addLabel({-40, 302}, "At most 26 characters.", {.size = 20});
  // A prompt grown more than twice as long as the small panel beneath its middle, and a note wrapped past its strip.
  const auto prompt = plate(*GameManager::gameBox, {700, 500, 120, 80});
  prompt->addLabel({-80, 30}, "Tap anywhere to go on and on", {.size = 20});
  const auto band = plate(*GameManager::gameBox, {700, 620, 240, 40});
  band->addLabel({10, 0}, "Pass the toll gate, then the ferry", {.size = 20, .width = 220, .wrap = true});
  // A number with a word of the pseudo-language longer than a unit, past an icon's corner where a count may stand.
  plate(*GameManager::gameBox, {800, 100, 65, 65})->addLabel({0, 40}, "12[Lōts ōn]", {.size = 20});
  const auto found = broken("frame");
  EXPECT_EQ(found.size(), 8u) << each(found);
  EXPECT_TRUE(names(found, "12[Lōts ōn]")) << each(found);
  EXPECT_TRUE(names(found, "Tap anywhere to go on and on")) << each(found);
  EXPECT_TRUE(names(found, "Pass the toll gate, then the ferry")) << each(found);
  EXPECT_TRUE(names(found, "At most 26 characters.")) << each(found);
  EXPECT_TRUE(names(found, "34000")) << each(found);
  EXPECT_PRED2(contains, each(found), "\"Grey Heron Grey Heron Grey Heron\" [110,260 ");
  EXPECT_PRED2(contains, each(found), "runs onto");
  EXPECT_TRUE(names(found, "An ordinary sentence") && names(found, "Far too long for its plate")) << each(found);
}

TEST_F(Guards, FramePassesBadgesAtAnIconsEdge) {
  const auto icon = plate(*GameManager::gameBox, {200, 400, 56, 56});
  icon->addLabel({44, 40}, "12", {.size = 18});
  const auto portrait = plate(*GameManager::gameBox, {400, 400, 90, 90});
  portrait->addLabel({-10, -10}, "Lv.20", {.size = 18});
  const auto digits = GameManager::gameBox->addAt<CBmpNumEasy>({0, 0}, 7);
  digits->setPosition(icon->x() - digits->width() / 2, icon->y() - digits->height() / 2);
  // On a panel: a level half on a portrait laid on it, and a caption whose feet touch the plate below it.
  const auto panel = plate(*GameManager::gameBox, {550, 50, 450, 300});
  plate(*panel, {100, 40, 90, 90});
  panel->addLabel({60, 120}, "Lv.20", {.size = 24});
  plate(*panel, {0, 230, 450, 70});
  panel->addLabel({20, 206}, "Relation", {.size = 24});
  // A count's figures laid across a band not as tall as they are.
  plate(*GameManager::gameBox, {600, 700, 400, 30})->addLabel({200, -12}, "3/10", {.size = 32});
  // A list's page text under the middle of its frame, standing on the frame's foot.
  const auto list = plate(*GameManager::gameBox, {100, 480, 400, 200});
  list->addLabel({180, 184}, "2/10", {.size = 20});
  // A count with its unit as the pseudo-language sets it, standing out over an icon's corner as "12W" would.
  plate(*GameManager::gameBox, {50, 100, 65, 65})->addLabel({20, 40}, "12[W ō]", {.size = 20});
  // An amount in millions, as a language that counts in thousands writes it.
  plate(*GameManager::gameBox, {50, 300, 65, 65})->addLabel({20, 40}, "1.5M", {.size = 20});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 9);
}

// ---- badge ----

TEST_F(Guards, BadgeFailsACountGrownPastItsCircle) {
  // The count of new mail on its red circle, grown three times longer; and digits run past the circle that their
  // card draws beneath them.
  plate(*GameManager::gameBox, {300, 200, 30, 30})->addLabel({4, 0}, "222", {.size = 22});
  const auto card = GameManager::gameBox->addAt<RSprite>({500, 200});
  plate(*card, {0, 0, 34, 34});
  card->addLabel({4, 2}, "1000", {.size = 22});
  const auto found = broken("badge");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "222") && names(found, "1000")) << each(found);
  EXPECT_PRED2(contains, each(found), "runs past its badge");
}

TEST_F(Guards, BadgePassesACountWithinItsCircleAndCountsAboutLargerIcons) {
  plate(*GameManager::gameBox, {300, 200, 30, 30})->addLabel({4, 0}, "2", {.size = 22});
  // A quantity standing out over the corner of an item's icon, and a cost beside its coin.
  plate(*GameManager::gameBox, {500, 200, 80, 80})->addLabel({50, 56}, "x99", {.size = 22});
  const auto cost = GameManager::gameBox->addAt<RSprite>({700, 200});
  plate(*cost, {0, 0, 32, 32});
  cost->addLabel({36, 0}, "5000", {.size = 22});
  // A skill's level laid across the foot of its icon, in a card that a list's window cuts through the icon: what shows
  // of the icon is a sliver as tall as the level, and no badge.
  const auto window = GameManager::gameBox->addAt<RSprite>({100, 400});
  window->setClipRect(Rect{0, 0, 300, 200});
  const auto card = plate(*window, {0, -40, 300, 120});
  constexpr double kIcon = 65;
  const Rect icon{40, 6, kIcon, kIcon};
  plate(*card, icon);
  const auto level = card->addLabel({}, "Lv.100", {.size = 28});
  level->setPosition(icon.center().x - level->width() / 2, icon.y + kIcon * 0.8 - level->height() / 2);
  // And in a list's window whose foot cuts the level across the foot of its whole icon: the middle of what shows of the
  // level lies on the icon's middle, where the level's own middle does not.
  const auto rows = make<RSprite>();
  const auto lowCard = plate(*rows, {0, 0, 300, 120});
  plate(*lowCard, icon);
  const auto lowLevel = lowCard->addLabel({}, "Lv.100", {.size = 28});
  lowLevel->setPosition(level->position());
  const double foot = lowLevel->y() + lowLevel->height() / 2 - 2;
  GameManager::gameBox->addAt<SVSimpleScroll>({600, 400}, 300, foot, rows, 600);
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 5);
  EXPECT_GT(level->width(), kIcon) << "the level is wider than its icon";
  EXPECT_LT(foot, icon.bottom()) << "the window's foot cuts the level, not the icon";
}

// ---- own-sheet ----

TEST_F(Guards, OwnSheetFailsADialogsTextsOffTheirPanelOnTheShade) {
  const auto shade = Stage::get().addAt<RSprite>({0, 0});
  shade->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.5);
  const auto dialog = plate(Stage::get(), {250, 250, 520, 380});
  dialog->addLabel({150, 40}, "On the panel", {.size = 24});
  dialog->addLabel({150, -150}, "Catch three fish", {.size = 24});
  // A small question off its own plate over the shade as well.
  const auto question = plate(Stage::get(), {40, 660, 220, 60});
  question->addLabel({240, 10}, "Leave?", {.size = 24});
  // A tip's price moved off the tip, over the dialog it was opened from.
  const auto tip = Stage::get().addAt<CTipsBox>({300, 300});
  plate(*tip, {0, 0, 300, 150});
  tip->addLabel({-140, 100}, "Sells for 20 silver", {.size = 24});
  // A count is a badge only at an icon's edge: beyond the end of a strip it lies off its sheet as a sentence does.
  plate(Stage::get(), {600, 680, 200, 40})->addLabel({204, 8}, "12", {.size = 24});
  const auto found = broken("own-sheet");
  EXPECT_EQ(found.size(), 4u) << each(found);
  EXPECT_TRUE(names(found, "12")) << each(found);
  EXPECT_TRUE(names(found, "Sells for 20 silver")) << each(found);
  EXPECT_PRED2(contains, each(found), "\"Catch three fish\" [400,100 ");
  EXPECT_TRUE(names(found, "Leave?")) << each(found);
}

TEST_F(Guards, OwnSheetPassesATitleOnItsRibbonACaptionUnderAnIconAndAFloatingMessage) {
  // A scene with a small sheet of its own over it: an icon whose caption stands beneath it on the scene's ground.
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto icon = plate(*GameManager::gameBox, {40, 40, 80, 80});
  icon->addLabel({0, 84}, "Events", {.size = 20});
  // A bar's button whose count stands out past its icon's edge, beside the large menu that the button opened.
  const auto bar = Stage::get().add<RSprite>();
  plate(*bar, {500, 10, 80, 72});
  plate(*bar, {150, 90, 400, 450});
  bar->addLabel({574, 30}, "4", {.size = 24});
  EXPECT_TRUE(drive::checkLayout().faults.empty()) << faults(drive::checkLayout());
  bar->discard();
  // Over a shade, the dialog's title on its ribbon astride the panel's edge, and floating messages of no plate.
  const auto shade = Stage::get().addAt<RSprite>({0, 0});
  shade->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.5);
  const auto dialog = plate(Stage::get(), {250, 250, 520, 380});
  const auto ribbon = plate(*dialog, {160, -30, 200, 60});
  ribbon->addLabel({30, 15}, "Alliance task", {.size = 24});
  dialog->addLabel({150, 100}, "On the panel", {.size = 24});
  // A name laid along a ribbon that stands out past the panel's side: its first letters lie on the ribbon.
  plate(*dialog, {-60, 200, 200, 40})->addLabel({10, 6}, "Grey Heron", {.size = 24});
  Stage::get().addAt<STextField>({300, 120}, "Claimed.", 28, 0xFFEA00);
  const auto message = Stage::get().add<RSprite>();
  message->addLabel({300, 170}, "Honour +15", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 5);
  // A result over a shade that a tap anywhere closes, with the prompt beneath its panel on the shade.
  const auto tapShade = Stage::get().addAt<RSprite>({0, 0}, true);
  tapShade->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.5);
  tapShade->on(Mouse::kClick, [] {});
  const auto result = plate(Stage::get(), {250, 150, 520, 380});
  result->addLabel({150, 420}, "Tap anywhere to go on", {.size = 24});
  EXPECT_TRUE(drive::checkLayout().faults.empty()) << faults(drive::checkLayout());
}

TEST_F(Guards, OwnSheetFailsAPanelsTextOffThePanelOnTheSheetsOwnShade) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // A panel that dims the city behind it with a shade of its own, its gold moved up off the panel onto the shade.
  const auto panel = Stage::get().add<RSprite>();
  panel->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.5);
  plate(*panel, {32, 64, 960, 640});
  panel->addLabel({100, 200}, "Bag", {.size = 24});
  panel->addLabel({592, 10}, "50000", {.size = 28});
  const auto found = broken("own-sheet");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "50000")) << each(found);
}

TEST_F(Guards, OwnSheetFailsAGuidesLineMovedOffItsBubbleOntoTheMaskBesideIt) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // A guide that lays a mask over the screen beside its bubble, the bubble's line moved below it onto the mask.
  const auto guide = Stage::get().add<RSprite>();
  guide->add<RSprite>()->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.5);
  const auto bubble = plate(*guide, {398, 327, 380, 104});
  bubble->addLabel({20, 20}, "Tap the hall", {.size = 24});
  guide->addLabel({418, 497}, "Wondrous heroes are on offer", {.size = 24});
  // A bubble of a fixed height whose sentence, wrapped over more lines than it holds, runs down past its foot onto the
  // mask: the sentence is taller than the bubble, and starts on it.
  const auto tight = plate(*guide, {40, 40, 300, 100});
  tight->addLabel({20, 20}, "Each fighter carries three skills, an inner art and a pet. Fit them out here.",
                  {.size = 24, .width = 260, .wrap = true});
  // One that its bubble holds, grown with it, lies on the bubble.
  const auto roomy = plate(*guide, {40, 560, 600, 150});
  roomy->addLabel({20, 20}, "Each fighter carries three skills, an inner art and a pet.",
                  {.size = 24, .width = 560, .wrap = true});
  const auto found = broken("own-sheet");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "Wondrous heroes are on offer")) << each(found);
  EXPECT_PRED2(contains, each(found), "\"Each fighter carries three skills, an in") << each(found);
}

TEST_F(Guards, OwnSheetFailsAPanelsCountWhoseFirstLettersRunOffTheEdgeOverTheCity) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // A panel with a thin edge down its side: a count moved left lies with its middle on the edge, and its first
  // letters out over the city.
  const auto panel = Stage::get().add<RSprite>();
  plate(*panel, {40, 64, 952, 640});
  plate(*panel, {20, 64, 20, 640});
  panel->addLabel({100, 200}, "Defence", {.size = 24});
  const auto count = panel->addLabel({0, 300}, "+300", {.size = 28});
  const Rect box = count->globalMatrix().map(count->inkBounds());
  ASSERT_TRUE(box.x < 20 && box.center().x > 20 && box.center().x < 40) << "the count's middle lies on the edge";
  const auto found = broken("own-sheet");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "+300")) << each(found);
}

TEST_F(Guards, OwnSheetPassesATextOnTheSheetsOwnBackdropBesideItsPanel) {
  // A screen whose own backdrop fills the screen, with a panel on it and a line beside the panel on the backdrop.
  const auto screen = Stage::get().add<RSprite>();
  plate(*screen, {0, 0, 1024, 768});
  plate(*screen, {200, 100, 624, 500});
  screen->addLabel({300, 200}, "Worship the champion", {.size = 24});
  screen->addLabel({300, 650}, "Tap the message to change it.", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 2);
  // A chooser that dims the screen with a shade of its own, and draws no panel: its prompt and its page text lie on the
  // shade.
  const auto chooser = screen->add<RSprite>();
  chooser->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.5);
  chooser->addLabel({300, 40}, "Tap a gem to set it in the piece.", {.size = 24});
  chooser->addLabel({487, 724}, "1/1", {.size = 24});
  EXPECT_TRUE(broken("own-sheet").empty()) << each(broken("own-sheet"));
  // A chooser that dims the screen and shows its one card, with its page text beneath the card's foot.
  const auto pets = Stage::get().add<RSprite>();
  pets->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.5);
  plate(*pets, {362, 17, 300, 585});
  pets->addLabel({490, 610}, "1/1", {.size = 24});
  const auto found = broken("own-sheet");
  EXPECT_TRUE(found.empty()) << each(found);
}

// ---- own-plate ----

TEST_F(Guards, OwnPlateFailsACardsTextOffItsPlate) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto card = floor->add<RSprite>();
  plate(*card, {654, 151, 360, 440});
  card->addLabel({700, 360}, "Commendation Wing", {.size = 24});
  card->addLabel({713, 663}, "1/4 commendations", {.size = 24});
  // A wing's button whose title is drawn in its picture, its count moved off it onto the floor.
  const auto wing = button(*floor, {50, 151, 360, 440});
  wing->addLabel({60, 512}, "2/6 buildings", {.size = 24});
  const auto found = broken("own-plate");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "2/6 buildings")) << each(found);
  EXPECT_PRED2(contains, each(found), "\"1/4 commendations\" [713,663 ");
}

TEST_F(Guards, OwnPlatePassesACaptionUnderAnIconAndACardsRibbonBelowIt) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto icon = floor->add<RSprite>();
  plate(*icon, {40, 40, 80, 80});
  icon->addLabel({40, 124}, "Events", {.size = 20});
  // A gem's icon that takes a tap, with its level beneath it.
  button(*floor, {160, 40, 80, 80})->addLabel({10, 84}, "Lv 7", {.size = 20});
  const auto card = floor->add<RSprite>();
  plate(*card, {300, 150, 300, 300});
  card->addLabel({330, 200}, "Construction Wing", {.size = 24});
  plate(*card, {300, 460, 200, 50});
  card->addLabel({310, 470}, "Construction", {.size = 24});
  // A tip's lines laid out on the tip's panel beside a name plate, which is no backdrop of theirs.
  const auto info = plate(*floor, {650, 100, 300, 200})->add<RSprite>();
  plate(*info, {10, 10, 200, 36});
  info->addLabel({20, 14}, "Iron Crow", {.size = 24});
  info->addLabel({20, 100}, "Members:", {.size = 24});
  plate(*info, {250, 100, 24, 24});
  // A name being typed on its plate, with a line beneath the plate.
  const auto rename = floor->addAt<RSprite>({300, 560});
  plate(*rename, {80, 0, 300, 70});
  const auto name = rename->addAt<TextField>({100, 18}, TextFormat{.size = 24});
  name->setSize(260, 36);
  name->setEditable(true);
  name->setText("Thunder");
  rename->addLabel({0, 100}, "Known to the world as Gao", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 8);
}

TEST_F(Guards, OwnPlateFailsATextStrayedFarFromItsIconOrFromTheStripThatItsCardLaysMoreOn) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  plate(*floor, {225, 140, 288, 320});  // The hero's portrait.
  // A name strip with the level beside the name, the name moved up over the portrait.
  const auto nameplate = floor->add<RSprite>();
  plate(*nameplate, {250, 351, 238, 67});
  nameplate->addLabel({260, 380}, "Lv 100", {.size = 24});
  nameplate->addLabel({309, 205}, "Grey Heron", {.size = 24});
  // A bar with its fill and the bulb over its end, its count moved off it onto the portrait.
  const auto bar = floor->add<RSprite>();
  plate(*bar, {271, 437, 230, 23});
  plate(*bar, {273, 439, 120, 19});
  plate(*bar, {237, 423, 48, 48});
  bar->addLabel({357, 286}, "45/110", {.size = 18});
  // A ball of the graph whose number went far off it.
  const auto ball = floor->add<RSprite>();
  plate(*ball, {700, 238, 64, 64});
  ball->addLabel({723, 406}, "4", {.size = 24});
  const auto found = broken("own-plate");
  EXPECT_EQ(found.size(), 3u) << each(found);
  EXPECT_TRUE(names(found, "Grey Heron") && names(found, "45/110") && names(found, "4")) << each(found);
}

TEST_F(Guards, OwnPlatePassesACaptionBeneathAStripThatBearsNothingAndTextsOnTheirStrips) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto heading = floor->add<RSprite>();
  plate(*heading, {100, 100, 300, 40});
  heading->addLabel({110, 160}, "Rewards of the week", {.size = 24});
  const auto nameplate = floor->add<RSprite>();
  plate(*nameplate, {500, 351, 238, 67});
  nameplate->addLabel({510, 380}, "Lv 100", {.size = 24});
  nameplate->addLabel({600, 360}, "Grey Heron", {.size = 24});
  const auto bar = floor->add<RSprite>();
  plate(*bar, {500, 500, 230, 30});
  plate(*bar, {502, 502, 60, 26});
  bar->addLabel({600, 503}, "45/110", {.size = 18});
  // A bar's level beside it, and a loading bar's line just beneath it.
  bar->addLabel({440, 500}, "Lv 4", {.size = 24});
  const auto loading = floor->add<RSprite>();
  plate(*loading, {550, 600, 420, 26});
  plate(*loading, {552, 602, 200, 22});
  loading->addLabel({600, 650}, "The dice are rolling...", {.size = 24});
  // An experience bar cut to its fill, which is all that it draws, with its count laid across it.
  const auto experience = floor->add<RSprite>();
  const auto fill = plate(*experience, {155, 54, 300, 16});
  fill->setClipRect(Rect{0, 0, 8, 16});
  experience->addLabel({269, 52}, "60/2560", {.size = 14});
  // A list of one row, with its page text at its foot.
  const auto list = floor->add<RSprite>();
  plate(*list, {100, 620, 400, 50});
  list->addLabel({120, 630}, "Old Pine", {.size = 24});
  plate(*list, {480, 610, 40, 40});
  list->addLabel({290, 720}, "1/1", {.size = 24});
  // A result's inner panel with its figures and coins, and the closing line beneath it.
  const auto result = floor->add<RSprite>();
  plate(*result, {100, 200, 300, 180});
  plate(*result, {120, 220, 30, 30});
  result->addLabel({160, 220}, "105", {.size = 24});
  result->addLabel({120, 400}, "This window closes in 4 s.", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 11);
}

// ---- stray ----

TEST_F(Guards, StrayFailsAFightersPowerMovedFarBelowHisHeader) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // A fighter's header over the fight: its plate, his portrait and name, and his power moved far below into the sky.
  const auto header = GameManager::gameBox->addAt<RSprite>({600, 0});
  plate(*header, {0, 0, 330, 106});
  plate(*header, {250, 6, 65, 65});
  header->addLabel({140, 5}, "Hill Bandit", {.size = 24});
  header->addLabel({80, 220}, "7623", {.size = 24});
  // A column of lines with nothing drawn beneath them, one moved far below the others.
  const auto column = GameManager::gameBox->addAt<RSprite>({100, 300});
  column->addLabel({0, 0}, "Life", {.size = 24});
  column->addLabel({0, 40}, "Attack", {.size = 24});
  column->addLabel({0, 230}, "Defence", {.size = 24});
  // A boss's life moved far below his bar: a count, not a list's page text at its foot.
  const auto boss = GameManager::gameBox->addAt<RSprite>({100, 500});
  plate(*boss, {0, 0, 380, 44});
  boss->addLabel({77, 159}, "4200000000/6000000000", {.size = 20});
  const auto found = broken("stray");
  EXPECT_EQ(found.size(), 3u) << each(found);
  EXPECT_TRUE(names(found, "4200000000/6000000000")) << each(found);
  EXPECT_TRUE(names(found, "7623")) << each(found);
  EXPECT_TRUE(names(found, "Defence")) << each(found);
}

TEST_F(Guards, StrayPassesACaptionBeneathItsIconAColumnARowsFarColumnsAndATextAlone) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto icon = GameManager::gameBox->addAt<RSprite>({100, 100});
  plate(*icon, {0, 0, 80, 80});
  icon->addLabel({0, 90}, "Events", {.size = 20});
  const auto column = GameManager::gameBox->addAt<RSprite>({300, 100});
  for (int line = 0; line < 4; ++line) column->addLabel({0, line * 40.0}, concat("Line ", line + 1), {.size = 24});
  // A text in a container of its own, on the panel that holds that container.
  const auto panel = plate(*GameManager::gameBox, {500, 100, 400, 300});
  panel->add<RSprite>()->addLabel({20, 20}, "On its own", {.size = 24});
  // A row whose name stands far left of its other columns, and a question a little above its buttons.
  const auto row = GameManager::gameBox->addAt<RSprite>({100, 500});
  row->addLabel({0, 0}, "Grey Heron", {.size = 24});
  plate(*row, {240, -14, 275, 53});
  const auto question = GameManager::gameBox->addAt<RSprite>({100, 600});
  question->addLabel({0, 0}, "Agree to the terms?", {.size = 24});
  plate(*question, {20, 80, 350, 52});
  // A list's page text beneath the middle of its frame, away from its rows.
  const auto list = GameManager::gameBox->addAt<RSprite>({600, 450});
  plate(*list, {0, 0, 300, 60});
  list->addLabel({130, 200}, "2/10", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 9);
}

// A line beneath a list stands at the foot of the list's window, with rows in it or none: the ranking's closing time
// under the empty ranking. Moved far below the window, it strays all the same.
TEST_F(Guards, StrayTakesAListsWindowForWhatItsContainerDrawsWithRowsOrNone) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  for (const double footY : {490.0, 600.0}) {
    const auto ranking = GameManager::gameBox->addAt<RSprite>({footY < 500 ? 20.0 : 520.0, 20});
    plate(*ranking, {0, 0, 440, 40});
    ranking->add<PScroll>(0, 60, 440, 400, make<RSprite>());
    ranking->addLabel({0, footY}, concat("The event ends at ", footY < 500 ? "noon" : "dusk"), {.size = 24});
  }
  const auto found = broken("stray");
  ASSERT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "The event ends at dusk")) << each(found);
}

// ---- bare-strip ----

TEST_F(Guards, BareStripFailsANameOrACountMovedOffTheStripOrBarThatItsCardDrawsForIt) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // A card whose item name moved down off its name strip onto its panel, leaving the strip bare.
  const auto card = GameManager::gameBox->addAt<RSprite>({560, 400});
  plate(*card, {0, 0, 395, 335});
  plate(*card, {40, 16, 315, 46});
  card->addLabel({20, 80}, "Level needed: 45", {.size = 24});
  // The name lies in an unseen fill over the card that only takes its taps, which shows nothing on the strip.
  const auto tapArea = card->add<RSprite>(true);
  tapArea->graphics().fillRect({0, 0, 395, 335}, 0, 0);
  tapArea->addLabel({90, 172}, "Frostmoon Sword", {.size = 24});
  // A privilege's days left moved up off its time strip beneath the icon.
  const auto privilege = GameManager::gameBox->addAt<RSprite>({100, 300});
  plate(*privilege, {0, 0, 180, 224});
  plate(*privilege, {18, 30, 144, 120});
  plate(*privilege, {25, 180, 130, 34});
  privilege->addLabel({25, 0}, "7 day(s) left", {.size = 22});
  // A bar, its fill drawn, whose count moved far below it.
  const auto bar = GameManager::gameBox->addAt<RSprite>({100, 560});
  plate(*bar, {0, 0, 300, 200});
  const auto track = make<BitmapData>(120, 30, false, 0xFF202020);
  track->fillRect({0, 0, 50, 30}, 0xFF40C040);
  bar->addAt<Bitmap>({100, 20}, track);
  bar->addLabel({120, 160}, "80/100", {.size = 24});
  // A chapter's title far above the strip at its foot, its words gone, with a tip opened beside the strip.
  const auto chapter = GameManager::gameBox->addAt<RSprite>({780, 20});
  plate(*chapter, {0, 0, 167, 340});
  plate(*chapter, {22, 280, 122, 40});
  chapter->addLabel({20, 100}, "Chapter 4", {.size = 24});
  plate(*Stage::get().addAt<CTipsBox>({660, 150}), {0, 0, 110, 240});
  const auto found = broken("bare-strip");
  EXPECT_EQ(found.size(), 4u) << each(found);
  EXPECT_TRUE(names(found, "Chapter 4")) << each(found);
  EXPECT_TRUE(names(found, "80/100")) << each(found);
  EXPECT_TRUE(names(found, "Frostmoon Sword")) << each(found);
  EXPECT_TRUE(names(found, "7 day(s) left")) << each(found);
}

TEST_F(Guards, BareStripPassesANameOnItsStripARibbonWithItsWordsDrawnInACountOnItsBarAndBandsNoLineWasLaidOn) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // The name on its strip, and a small band far below that holds no line as long as the card's note.
  const auto card = GameManager::gameBox->addAt<RSprite>({550, 400});
  plate(*card, {0, 0, 395, 300});
  plate(*card, {40, 16, 315, 46})->addLabel({50, 5}, "Frostmoon Sword", {.size = 24});
  plate(*card, {40, 200, 120, 40});
  card->addLabel({20, 100}, "Dew freezes along its edge.", {.size = 24});
  // A ribbon whose words are drawn into its picture, far above a line of the same length.
  const auto reward = GameManager::gameBox->addAt<RSprite>({100, 100});
  plate(*reward, {0, 0, 360, 260});
  const auto ribbon = make<BitmapData>(200, 40, false, 0xFF806040);
  for (int x = 30; x < 170; x += 12) ribbon->fillRect({static_cast<double>(x), 8, 4, 24}, 0xFFF0E0C0);
  reward->addAt<Bitmap>({80, 20}, ribbon);
  reward->addLabel({90, 200}, "Silver x500", {.size = 24});
  // A bar with its fill and its count on it.
  const auto bar = GameManager::gameBox->addAt<RSprite>({100, 500});
  plate(*bar, {0, 0, 360, 200});
  const auto track = make<BitmapData>(120, 30, false, 0xFF202020);
  track->fillRect({0, 0, 50, 30}, 0xFF40C040);
  bar->addAt<Bitmap>({100, 20}, track);
  bar->addLabel({120, 20}, "80/100", {.size = 24});
  // A hero's card with a life bar that shows no count, its level far above and off the bar's middle, and a toggle
  // whose track holds its knob, a name of the track's length centred above it.
  const auto hero = GameManager::gameBox->addAt<RSprite>({600, 50});
  plate(*hero, {0, 0, 340, 300});
  hero->addLabel({200, 10}, "Lv:66", {.size = 24});
  plate(*hero, {20, 200, 144, 30});
  const auto toggle = hero->addAt<RSprite>({180, 240});
  plate(*toggle, {0, 0, 120, 44});
  plate(*toggle, {80, 2, 40, 40});
  hero->addLabel({190, 120}, "Fine silk", {.size = 24});
  // A locked chapter's strip at its foot, far below its title, with its words drawn into its picture, under a tip
  // opened over the chapter's foot, whose plain ground hides the words.
  const auto chapter = GameManager::gameBox->addAt<RSprite>({30, 420});
  plate(*chapter, {0, 0, 167, 340});
  const auto notYet = make<BitmapData>(122, 40, false, 0xFF303030);
  for (int x = 20; x < 100; x += 12) notYet->fillRect({static_cast<double>(x), 8, 4, 24}, 0xFFF0F0F0);
  chapter->addAt<Bitmap>({22, 280}, notYet);
  chapter->addLabel({20, 100}, "Chapter 4", {.size = 24});
  plate(*Stage::get().addAt<CTipsBox>({10, 680}), {0, 0, 300, 80});
  // A detail panel left blank, its name strip bare, with the player's silver far below it beside its coin: a ring with
  // a hole in its middle, which holds the amount as its own line, not the strip's.
  const auto detail = GameManager::gameBox->addAt<RSprite>({330, 400});
  plate(*detail, {0, 0, 300, 300});
  plate(*detail, {75, 16, 150, 36});
  const auto silver = detail->addAt<RSprite>({85, 230});
  const auto coin = make<BitmapData>(36, 36, true, 0xFFC0A060);
  coin->fillRect({10, 10, 16, 16}, 0);
  silver->addAt<Bitmap>({0, 0}, coin);
  silver->addLabel({43, 0}, "799W", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  for (const std::string& fault : report.faults) EXPECT_FALSE(fault.starts_with("bare-strip: ")) << fault;
}

// A title picture whose words its art carries shows them, whatever its pixels look like under a cover fading in: only
// the picture without words is a bare strip that the line far below it strayed from.
TEST_F(Guards, BareStripTakesNoPictureThatCarriesItsWordsForBare) {
  plate(*GameManager::gameBox, {0, 0, 1024, 768});
  for (const bool words : {true, false}) {
    const auto card = GameManager::gameBox->addAt<RSprite>({words ? 50.0 : 550.0, 200});
    plate(*card, {0, 0, 395, 300});
    const auto title = make<BitmapData>(220, 44, false, 0xFF806040);
    if (words) title->setWords({{{20, 6, 180, 32}, 8}});
    card->addAt<Bitmap>({90, 20}, title);
    card->addLabel({110, 200}, words ? "Restless Lv 1" : "Restless Lv 2", {.size = 24});
  }
  const drive::GuardReport report = drive::checkLayout();
  std::vector<std::string> bare;
  for (const std::string& fault : report.faults) {
    if (fault.starts_with("bare-strip: ")) bare.push_back(fault);
  }
  ASSERT_EQ(bare.size(), 1u) << join(bare, "\n");
  EXPECT_PRED2(contains, bare[0], "Restless Lv 2");
}

// ---- card-edge ----

TEST_F(Guards, CardEdgeFailsANameGrownPastItsCard) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // A city's card with its holder's name grown past its right edge, and a count set from the right grown past its left.
  const auto city = floor->add<RSprite>();
  plate(*city, {10, 200, 200, 64});
  city->addLabel({18, 204}, "Yanmen Pass", {.size = 20});
  city->addLabel({18, 234}, "Jade Gate Jade Gate Jade Gate", {.size = 20});
  const auto stock = floor->add<RSprite>();
  plate(*stock, {600, 200, 200, 64});
  const auto left = stock->addLabel({0, 230}, "Silver left over in the stock", {.size = 20});
  left->setX(790 - left->width());
  const auto found = broken("card-edge");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "Jade Gate Jade Gate Jade Gate") && names(found, "Silver left over in the stock"))
      << each(found);
  EXPECT_PRED2(contains, each(found), "the plate of its card");
}

TEST_F(Guards, CardEdgePassesACaptionBeneathItsIconAndACountOverItsCorner) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto city = floor->add<RSprite>();
  plate(*city, {10, 200, 200, 64});
  city->addLabel({18, 234}, "Jade Gate", {.size = 20});
  const auto item = floor->add<RSprite>();
  plate(*item, {300, 200, 80, 80});
  item->addLabel({290, 284}, "Wooden Chest", {.size = 20});
  item->addLabel({356, 256}, "x99", {.size = 20});
  // A boss's name laid across his portrait, its last letter's edge a little past the round.
  const auto boss = floor->add<RSprite>();
  plate(*boss, {500, 300, 180, 200});
  const auto name = boss->addLabel({504, 450}, "Chief Blackboar", {.size = 22});
  name->setX(680 + 4 - name->width());
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 4);
}

TEST_F(Guards, StripEndFailsAPriceGrownPastTheEndOfItsStrip) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  // A bird's card with its price strip: the price, grown long, runs past the strip's end onto the card.
  const auto card = floor->add<RSprite>();
  plate(*card, {100, 100, 220, 200});
  plate(*card, {100, 240, 170, 34});
  card->addLabel({160, 242}, "160160160160", {.size = 24});
  // A floor's number set from the right on its ribbon, grown past the ribbon's start.
  const auto ribbon = floor->add<RSprite>();
  plate(*ribbon, {500, 100, 150, 40});
  ribbon->addLabel({640, 104}, "131313131313", {.size = 28, .align = TextAlign::Right});
  const auto found = broken("strip-end");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "160160160160") && names(found, "131313131313")) << each(found);
  EXPECT_PRED2(contains, each(found), "the strip that it starts on");
}

TEST_F(Guards, StripEndPassesAPriceWithinItsStripAndAStripDrawnInPieces) {
  const auto floor = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto card = floor->add<RSprite>();
  plate(*card, {100, 100, 220, 200});
  plate(*card, {100, 240, 170, 34});
  card->addLabel({160, 242}, "160", {.size = 24});
  // A count set from the right on its ribbon, within it.
  const auto ribbon = floor->add<RSprite>();
  plate(*ribbon, {500, 100, 150, 40});
  ribbon->addLabel({640, 104}, "1313", {.size = 28, .align = TextAlign::Right});
  // A title that starts on the panel beside a strip and ends on it does not start on the strip.
  const auto panel = floor->add<RSprite>();
  plate(*panel, {400, 300, 500, 200});
  plate(*panel, {600, 320, 120, 34});
  panel->addLabel({420, 322}, "Rewards of the ranking", {.size = 24});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 3);
}

// Two figures on the GPU stage with their names above them, one name running over the other's first letters.
void walkersWithNames(bool ownSheets) {
  const auto stage = Stage::get().gpuRoot().addAt<Sprite>({0, 0});
  for (const auto& [x, name] : {std::pair{300.0, "Ember Fox"}, std::pair{350.0, "Grey Hound"}}) {
    const auto figure = stage->addAt<Sprite>({x, 560});
    figure->addAt<CText3D>({0, 0}, name, 0xFFFFFF, 24);
    if (ownSheets) OwnSheet::declare(*figure);
  }
}

TEST_F(Guards, OverTextFailsTwoTextsThatMeet) {
  const auto page = GameManager::gameBox->add<RSprite>();
  page->addLabel({20, 200}, "First line", {.size = 20});
  page->addLabel({40, 205}, "Second line", {.size = 20});
  // A large container that draws no paper of its own lays its texts on the ground beside it, over a note.
  const auto sheet = GameManager::gameBox->add<RSprite>();
  const auto note = plate(*sheet, {50, 500, 400, 80});
  note->addLabel({10, 10}, "Paid once a day", {.size = 24});
  const auto column = sheet->add<RSprite>();
  column->addLabel({500, 100}, "Power", {.size = 24});
  column->addLabel({100, 512}, "34000", {.size = 24});
  column->addLabel({800, 700}, "Merit", {.size = 24});
  // Nor does one whose only drawing is an unseen fill that takes its taps.
  const auto tapped = GameManager::gameBox->add<RSprite>();
  tapped->addLabel({600, 300}, "Salary", {.size = 24});
  const auto area = tapped->add<RSprite>(true);
  area->graphics().fillRect({0, 0, 1024, 768}, 0, 0);
  area->addLabel({610, 305}, "3/5", {.size = 24});
  // Two figures of the GPU stage whose names meet, neither of them a sheet of its own.
  walkersWithNames(false);
  const auto found = broken("over-text");
  EXPECT_EQ(found.size(), 4u) << each(found);
  EXPECT_TRUE(names(found, "First line")) << each(found);
  EXPECT_TRUE(names(found, "Paid once a day")) << each(found);
  EXPECT_TRUE(names(found, "Salary")) << each(found);
  EXPECT_TRUE(names(found, "Ember Fox")) << each(found);
}

TEST_F(Guards, OverTextPassesAShadowAndAFloatingMessageOverAPanel) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  panel->addLabel({21, 21}, "With its shadow", {.color = 0, .size = 24});
  panel->addLabel({20, 20}, "With its shadow", {.size = 24});
  panel->addLabel({200, 200}, "The panel's own line", {.size = 24});
  GameManager::gameBox->addAt<STextField>({210, 195}, "Saved", 28, 0xFFEA00);
  // A page laid over the panel with a shade of its own beneath its texts.
  const auto sheet = GameManager::gameBox->add<RSprite>();
  sheet->addLabel({200, 600}, "Under the shade", {.size = 24});
  const auto page = sheet->add<RSprite>();
  page->graphics().fillRect({100, 500, 700, 260}, 0, 0.2);
  page->addLabel({190, 605}, "On the shaded page", {.size = 24});
  // Two pets that walk about their fighters by themselves, each a sheet of its own, one passing the other.
  walkersWithNames(true);
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 8);  // The names among them.
}

// A picture with words drawn in, as a ribbon's caption: its words' boxes within it, and a fill of its own.
Ref<Bitmap> pictureOfWords(Sprite& parent, Point at, uint32_t argb, DrawnWords words) {
  auto pixels = make<BitmapData>(240, 40, true, argb);
  pixels->setWords(std::move(words));
  return parent.addAt<Bitmap>(at, pixels);
}

TEST_F(Guards, ClipFailsWordsDrawnIntoPicturesCutOrPushedWhollyPastTheScreensEdge) {
  // A scene that kept the layout's origin within a frame that had placed it already: it stands 32 left and 64 up, the
  // harbour button's caption cut at the screen's left and the city's name on its plate above the screen's top, while
  // the clock beneath them shows.
  const auto port = GameManager::gameBox->addAt<RSprite>({-32, -64});
  const auto top = port->add<RSprite>();
  pictureOfWords(*top, {10, 100}, 0xFFB03227, {{{10, 8, 120, 24}, 6}});
  pictureOfWords(*top, {400, 10}, 0xFFB03227, {{{20, 8, 100, 24}, 4}});
  top->addLabel({420, 150}, "00:30:07", {.size = 24});
  const auto found = broken("clip");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_PRED2(contains, each(found), "the words drawn into Bitmap [-22,36 240x40] are cut by the edge of the screen");
  EXPECT_PRED2(contains, each(found), "the words drawn into Bitmap [368,-54 240x40] are cut away wholly by the edge");
}

TEST_F(Guards, ClipPassesWordsDrawnIntoPicturesThatADragBringsInOrThatArePutAwayWhole) {
  // A map dragged sideways, its layer of signs spread over it, the last ones past the screen's edge, far from the rest;
  // a list's row whose caption its window cuts.
  const double width = Stage::get().stageWidth(), height = Stage::get().stageHeight();
  const auto map = plate(*GameManager::gameBox, {0, 0, width + 400, height});
  map->keep(make<SEaseDrag>(map, Rect{-400, 0, 400, 0}));
  const auto signs = map->add<RSprite>();
  pictureOfWords(*signs, {40, 420}, 0xFFB03227, {{{20, 8, 200, 24}, 9}});
  pictureOfWords(*signs, {300, height - 60}, 0xFFB03227, {{{20, 8, 200, 24}, 9}});
  pictureOfWords(*signs, {500, 360}, 0xFFB03227, {{{20, 8, 200, 24}, 9}});
  pictureOfWords(*signs, {width - 40, 500}, 0xFFB03227, {{{20, 8, 200, 24}, 9}});
  pictureOfWords(*map, {width + 100, 600}, 0xFFB03227, {{{20, 8, 200, 24}, 9}});
  const auto rows = make<RSprite>();
  pictureOfWords(*rows, {0, 180}, 0xFFB03227, {{{20, 8, 160, 24}, 8}});
  GameManager::gameBox->addAt<SVSimpleScroll>({100, 100}, 300, 200, rows, 600);
  // A folded menu's window shut to nothing, and a ribbon that shows whole.
  const auto menu = GameManager::gameBox->addAt<RSprite>({600, 100});
  pictureOfWords(*menu, {0, 0}, 0xFFB03227, {{{20, 8, 160, 24}, 8}});
  menu->setClipRect(Rect{0, 0, 240, 0});
  pictureOfWords(*GameManager::gameBox, {600, 300}, 0xFFB03227, {{{20, 8, 160, 24}, 8}});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
}

TEST_F(Guards, OverWordsFailsATextOverOrUnderTheWordsDrawnIntoAPicture) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  pictureOfWords(*panel, {40, 40}, 0xFFB03227, {{{20, 8, 160, 24}, 11}});
  panel->addLabel({100, 45}, "999", {.size = 20});
  // Laid after the text, its words over the text's letters; its pixels clear, so that it hides nothing.
  panel->addLabel({60, 200}, "Gold", {.size = 20});
  pictureOfWords(*panel, {30, 190}, 0, {{{20, 5, 90, 26}, 7}});
  const auto found = broken("over-words");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "999") && names(found, "Gold")) << each(found);
  EXPECT_PRED2(contains, each(found), "lies under the words drawn into Bitmap");
}

TEST_F(Guards, OverWordsPassesATextBesideTheWordsOrOverThemOnAnotherSheetOrPaper) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  // A count on the ribbon's end that its caption keeps clear.
  pictureOfWords(*panel, {40, 40}, 0xFFB03227, {{{20, 8, 150, 24}, 11}});
  panel->addLabel({220, 47}, "x3", {.size = 20});
  // A floating message passes over them, and a page with its paper laid over the picture hides them.
  GameManager::gameBox->addAt<STextField>({100, 95}, "Saved", 28, 0xFFEA00);
  pictureOfWords(*panel, {40, 240}, 0xFFB03227, {{{20, 8, 200, 24}, 12}});
  plate(*panel, {50, 236, 300, 60})->addLabel({30, 10}, "On the page", {.size = 20});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
}

TEST_F(Guards, OverWordsFailsAnotherControlsPictureOverAThirdOfALetterOfTheWords) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  // A button's caption drawn into its picture, its last letter under the next button, whose middle stays clear.
  pictureOfWords(*button(*panel, {20, 20, 260, 60}), {10, 10}, 0xFFB03227, {{{20, 8, 160, 24}, 5}});
  button(*panel, {190, 20, 80, 60});
  // A ribbon that belongs to no control, its first letter under a button laid on it.
  pictureOfWords(*panel, {40, 200}, 0xFFB03227, {{{20, 8, 160, 24}, 5}});
  button(*panel, {40, 200, 50, 40});
  const auto found = broken("over-words");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_PRED2(contains, each(found), "the words drawn into Bitmap");
  EXPECT_PRED2(contains, each(found), "lie partly under RSprite");
}

TEST_F(Guards, OverWordsPassesTheWordsOwnBadgeAndFrameAndACornerOrClearPictureOfAnother) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  // A badge on the button's own picture, over its words.
  const auto icon = button(*panel, {20, 20, 260, 60});
  pictureOfWords(*icon, {10, 10}, 0xFFB03227, {{{20, 8, 160, 24}, 5}});
  plate(*icon, {150, 10, 30, 30});
  // A frame that the button's card lays over the end of its words, the card holding no other control.
  const auto card = panel->addAt<RSprite>({20, 120});
  pictureOfWords(*button(*card, {0, 0, 260, 60}), {10, 10}, 0xFFB03227, {{{20, 8, 160, 24}, 5}});
  plate(*card, {150, 0, 40, 60});
  // Another button over the picture's end, short of its words, and one whose clear picture lies over them.
  pictureOfWords(*button(*panel, {20, 220, 260, 60}), {10, 10}, 0xFFB03227, {{{20, 8, 160, 24}, 5}});
  button(*panel, {220, 220, 60, 60});
  const auto clear = panel->addAt<RSprite>({60, 225}, true);
  clear->on(Mouse::kClick, [] {});
  pictureOfWords(*clear, {0, 0}, 0, {});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
}

// A button's picture of 240x40 with its caption drawn in, as the content tool paints one.
Ref<Bitmap> captionedButton(Sprite& parent, Point at, Ref<BitmapData> pixels = {}) {
  const auto control = parent.addAt<RSprite>(at, true);
  control->on(Mouse::kClick, [] {});
  if (!pixels) pixels = make<BitmapData>(240, 40, true, 0xFFB03227);
  pixels->setWords({{{20, 8, 160, 24}, 5}});
  return control->add<Bitmap>(pixels);
}

TEST_F(Guards, OverWordsFailsAPictureInTheWordsPlaceThatLetsPartOfThemShowOrALargerOneOverThemWhole) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  // Another button in the very box, clear over its right half: the caption's last letters show through.
  captionedButton(*panel, {20, 20});
  auto halfClear = make<BitmapData>(240, 40, true, 0xFF4FAE62);
  halfClear->fillRect({120, 0, 120, 40}, 0);
  captionedButton(*panel, {20, 20}, halfClear);
  // A larger button over the whole of the first, not in its place: the caption beneath is lost.
  captionedButton(*panel, {20, 200});
  button(*panel, {10, 190, 260, 60});
  const auto found = broken("over-words");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_PRED2(contains, each(found), "lie partly under Bitmap");
  EXPECT_PRED2(contains, each(found), "lie wholly under RSprite");
}

TEST_F(Guards, OverWordsPassesAPictureThatStandsInTheWordsPlaceWhole) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  // A paid button laid over the free one in its very box, as while the free recruit cools down.
  captionedButton(*panel, {20, 20});
  captionedButton(*panel, {20, 20}, make<BitmapData>(240, 40, true, 0xFF4FAE62));
  // A button's picture drawn once more over it, taking no taps, so that it looks the same pressed or released.
  captionedButton(*panel, {20, 200});
  const auto again = make<BitmapData>(240, 40, true, 0xFFB03227);
  again->setWords({{{20, 8, 160, 24}, 5}});
  panel->addAt<Bitmap>({20, 200}, again);
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
}

// A movie that shows a picture with two words drawn into it, as the tutorial's clip shows "Something new!".
Ref<MovieClip> movieOfWords(Sprite& parent, Point at) {
  MovieTags tags;
  tags.picture(1, 200, 40, 0xFFB03227, "20,8,70,24,5 100,8,70,24,4").showing(2, 1, 200, 40).place(1, 2, 0).show();
  const Ref<MovieClip> clip = tags.clip();
  parent.addChild(clip, at);
  return clip;
}

TEST_F(Guards, OverWordsFailsATextOverTheWordsDrawnIntoAMoviesPicture) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  movieOfWords(*panel, {40, 40});
  panel->addLabel({120, 45}, "12:00", {.size = 20});
  const auto found = broken("over-words");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "12:00")) << each(found);
  EXPECT_PRED2(contains, each(found), "lies over the words drawn into PictureRect");
}

TEST_F(Guards, OverWordsPassesATextBesideTheWordsOfAMoviesPicture) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  movieOfWords(*panel, {40, 40});
  panel->addLabel({60, 90}, "12:00", {.size = 20});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
}

TEST_F(Guards, ControlFailsAPanelsTextWithinTheBoxOfAControlNotItsOwn) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  panel->addLabel({40, 30}, "Level 28", {.size = 20});  // Under a tab added after it, as in a strip of tabs.
  button(*panel, {20, 20, 160, 60});
  button(*panel, {220, 20, 160, 60});
  panel->addLabel({250, 35}, "Laid on it", {.size = 20});
  // A drag moves the button along with the text beneath it.
  const auto map = plate(*GameManager::gameBox, {0, 500, Stage::get().stageWidth() + 400, 80});
  map->keep(make<SEaseDrag>(map, Rect{-400, 500, 400, 0}));
  map->addLabel({700, 20}, "Under the map's own button", {.size = 24});
  button(*map, {690, 10, 100, 60});
  // A button whose picture is a child of its own, as a bitmap button's, and a count that the panel laid on it.
  const auto faced = panel->addAt<RSprite>({20, 300}, true);
  faced->on(Mouse::kClick, [] {});
  plate(*faced, {0, 0, 160, 60});
  panel->addLabel({60, 315}, "3/5", {.size = 20});
  // A button's count that strayed onto the corner of the next button in the strip.
  button(*panel, {420, 20, 80, 60});
  button(*panel, {420, 170, 80, 60})->addLabel({2, -138}, "3", {.size = 18});
  // An item's card, its name moved from beside its icon onto the icon's middle.
  const auto item = panel->addAt<RSprite>({300, 300});
  button(*item, {0, 0, 80, 80});
  item->addLabel({90, 25}, "Gold", {.size = 20});
  item->addLabel({14, 28}, "Silver", {.size = 20});
  const auto found = broken("control");
  EXPECT_EQ(found.size(), 6u) << each(found);
  EXPECT_TRUE(names(found, "Silver")) << each(found);
  EXPECT_TRUE(names(found, "Under the map's own button")) << each(found);
  EXPECT_TRUE(names(found, "3")) << each(found);
  EXPECT_PRED2(contains, each(found), "\"Level 28\" [90,80 ");
  EXPECT_PRED2(contains, each(found), "lies under the control");
  EXPECT_TRUE(names(found, "Laid on it")) << each(found);
  EXPECT_TRUE(names(found, "3/5")) << each(found);
}

TEST_F(Guards, ControlPassesItsOwnCaptionAndACountAtAnIconsCorner) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  button(*panel, {20, 20, 160, 60})->addLabel({30, 15}, "Its caption", {.size = 20});
  button(*panel, {220, 20, 56, 56});
  panel->addLabel({264, 62}, "3", {.size = 18});
  // A card no larger than its button, holding the button's picture and the name laid on it.
  const auto card = panel->addAt<RSprite>({20, 200});
  button(*card, {0, 0, 300, 80});
  card->addLabel({20, 20}, "A card's own name", {.size = 24});
  // A map that a drag slides from under the button of a bar drawn over it.
  const auto scene = GameManager::gameBox->addAt<RSprite>({0, 500});
  const auto map = plate(*scene, {0, 0, Stage::get().stageWidth() + 400, 80});
  map->keep(make<SEaseDrag>(map, Rect{-400, 0, 400, 0}));
  map->addLabel({700, 20}, "Beneath the bar", {.size = 24});
  button(*scene, {690, 10, 100, 60});
  // A city of a map: its button, its name plate beneath it, and its countdown laid on the button.
  const auto city = panel->addAt<RSprite>({360, 200});
  button(*city, {0, 0, 200, 120});
  plate(*city, {0, 125, 200, 30});
  city->addLabel({60, 40}, "236", {.size = 30});
  // An item's card, its name beside its icon.
  const auto item = panel->addAt<RSprite>({20, 300});
  button(*item, {0, 0, 80, 80});
  item->addLabel({90, 25}, "Silver", {.size = 20});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 6);
}

TEST_F(Guards, UnderPictureFailsATextWhollyOrPartlyUnderAPictureOfItsSheet) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  panel->addLabel({20, 20}, "Hidden beneath", {.size = 24});
  plate(*panel, {10, 10, 300, 50});
  panel->addLabel({20, 200}, "Half beneath", {.size = 24});
  plate(*panel, {90, 190, 300, 50});
  // The later half of a single digit.
  const auto seven = panel->addLabel({400, 20}, "7", {.size = 24});
  const Rect digit = seven->charBounds(0);
  plate(*panel, {400 + digit.x + digit.width / 2 + 1, 20 + digit.y, 30, digit.height});
  // The ends of a column's letters, under a picture much narrower than the column is long.
  const auto column = panel->addLabel({500, 20}, "", {.size = 24});
  column->setText("W\nI\nN\nD\nS");
  const Rect letters = column->inkBounds();
  plate(*panel, {500 + letters.x + letters.width / 2, 20 + letters.y, 24, letters.height});
  // A caption within a clip, under the clip's own picture: a clip passes over the rest, not over what it holds.
  const auto clip = panel->addAt<rescuegirls::TxtMovie>({20, 300});
  clip->addLabel({0, 0}, "In a clip", {.size = 24});
  plate(*clip, {40, -5, 200, 40});
  // A bar across a narrow letter, as thin as a stroke but not along the line, hides it.
  const auto times = panel->addLabel({400, 100}, "x", {.size = 24});
  const Rect cross = times->charBounds(0);
  plate(*panel, {400 + cross.x + cross.width * 0.55, 100 + cross.y, cross.width * 0.36, cross.height});
  // A sentence whose line's feet lie under the choice drawn below it: a third of each letter is hidden.
  const auto riddle = panel->addLabel({20, 360}, "Sets you a riddle", {.size = 24});
  const Rect line = riddle->charBounds(0);
  plate(*panel, {10, 360 + line.y + line.height * 0.72, 300, 30});
  const auto found = broken("under-picture");
  EXPECT_EQ(found.size(), 7u) << each(found);
  EXPECT_TRUE(names(found, "Sets you a riddle")) << each(found);
  EXPECT_PRED2(contains, each(found), "\"Hidden beneath\" [70,70 ");
  EXPECT_PRED2(contains, each(found), "lies wholly under");
  for (const char* text : {"Half beneath", "7", "In a clip", "x"})
    EXPECT_TRUE(names(found, text)) << text << each(found);
  EXPECT_PRED2(contains, each(found), "\"W\\nI\\nN");
}

TEST_F(Guards, UnderPicturePassesADialogsShadeAndATextSwitchedOff) {
  const auto panel = plate(*GameManager::gameBox, {50, 50, 600, 400});
  panel->addLabel({20, 20}, "Behind the dialog", {.size = 24});
  panel->addLabel({20, 200}, "Switched off", {.size = 24})->setVisible(false);
  plate(*panel, {10, 190, 300, 50});
  // A dialog stands on a layer above the panel's, as a sheet of its own.
  const auto shade = Stage::get().addAt<RSprite>({0, 0});
  shade->graphics().fillRect({0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()}, 0, 0.6);
  const auto dialog = plate(Stage::get(), {300, 200, 300, 200});
  dialog->addLabel({20, 20}, "A question", {.size = 24});
  // A page that a scene lays over its own texts is a paper of its own, as a dialog is.
  const auto scene = plate(*GameManager::gameBox, {0, 500, 1024, 268});
  scene->addLabel({20, 20}, "Beneath the page", {.size = 24});
  plate(*scene, {0, 0, 800, 240});
  // An icon that touches the edge of a count's last digit hides less than a third of it, and a stroke through a price
  // of two lines marks it.
  const auto count = dialog->addLabel({20, 80}, "x20", {.size = 24});
  const Rect last = count->charBounds(2);
  plate(*dialog, {20 + last.x + last.width * 0.8, 80, 40, 30});
  const auto price = dialog->addLabel({150, 80}, "", {.size = 20});
  price->setText("900\n800");
  plate(*dialog, {150, 80 + price->inkBounds().height / 4, 60, 3});
  // A level's digits drawn in pictures, whose cells' feet a name plate laid below them meets.
  const auto level = dialog->addAt<CBmpNumEasy>({220, 120}, 64);
  plate(*dialog, {200, 120 + level->height() * 0.8, 90, 26});
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 4);
}

// A fight's result with its amounts, one line each.
Ref<RSprite> resultWithAmounts(Ref<RSprite> result) {
  result->addLabel({20, 20}, "Experience 2145", {.size = 24});
  result->addLabel({20, 200}, "Silver 1191", {.size = 24});
  result->addLabel({20, 400}, "Steamed Bun", {.size = 24});
  return result;
}

// A notice shows itself over the screen, takes no taps, and the player goes on reading what lies beneath it: as a
// level banner over a result's amounts, it must stand clear of them, where it stands once it has come in.
TEST_F(Guards, UnderNoticeFailsTextsThatANoticeHidesWhollyOrInPartWhileItStands) {
  const auto result = resultWithAmounts(plate(*GameManager::gameBox, {50, 50, 700, 500}));
  // A banner wholly over the first amount, come in by its tween and leaving by another that waits out its delay.
  const auto banner = plate(*GameManager::notMouseBox, {0, 40, 800, 60});
  Notice::declare(*banner);
  banner->setAlpha(0);
  banner->tween(banner, 0.8s, {.alpha = 1});
  banner->tween(banner, 0.3s, {.y = -160, .alpha = 0}, {.delay = 3.8s});
  // A box come to rest over the feet of the second: a third of its letters.
  const auto box = plate(*GameManager::gameBox, {0, 600, 60, 60});
  Notice::declare(*box);
  const Rect line = result->children()[1]->bounds();
  box->tween(box, 1s, {.x = 60, .y = 50 + line.y + line.height * 0.6});
  const auto found = broken("under-notice");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "Experience 2145")) << each(found);
  EXPECT_TRUE(names(found, "Silver 1191")) << each(found);
}

TEST_F(Guards, UnderNoticePassesANoticeClearOfTheTextsADialogAndANoticeNotYetIn) {
  resultWithAmounts(plate(*GameManager::gameBox, {50, 50, 700, 500}));
  // In the room between the amounts, its own texts on it.
  const auto banner = plate(*GameManager::notMouseBox, {0, 300, 800, 60});
  Notice::declare(*banner);
  banner->addLabel({300, 15}, "Level up! 14", {.size = 24});
  // A dialog over an amount is no notice: the player turns to it.
  plate(*GameManager::gameBox, {60, 440, 300, 80}, true)->on(Mouse::kClick, [] {});
  // A box that waits out its delay before it flies in over an amount has not come in yet.
  const auto box = plate(*GameManager::gameBox, {600, 600, 60, 60});
  Notice::declare(*box);
  box->tween(box, 1s, {.x = 60, .y = 240}, {.delay = 2s});
  EXPECT_EQ(broken("under-notice"), std::vector<std::string>{});
}

// A floating message passes over the rest, a sheet of its own, but not over a notice: a banner with its words drawn in,
// risen through the middle of the screen, under an award line risen over its words.
TEST_F(Guards, OverWordsFailsAFloatingMessageOverANoticesWordsAndPassesItOverAPanels) {
  const auto banner = pictureOfWords(*GameManager::gameBox, {400, 280}, 0xFFB03227, {{{20, 8, 160, 24}, 13}});
  Notice::declare(*banner);
  // A message's lines are centred in its width.
  GameManager::notMouseBox->addAt<STextField>({270, 284}, "Silver +300", 24, 0xFFEA00);
  // Beside the banner, and over the words of a panel's ribbon, which is no notice.
  GameManager::notMouseBox->addAt<STextField>({270, 330}, "Experience +40", 24, 0xFFEA00);
  const auto panel = plate(*GameManager::gameBox, {50, 500, 600, 200});
  pictureOfWords(*panel, {40, 40}, 0xFFB03227, {{{20, 8, 160, 24}, 11}});
  GameManager::notMouseBox->addAt<STextField>({-60, 545}, "Saved", 24, 0xFFEA00);
  const auto found = broken("over-words");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "Silver +300")) << each(found);
}

// Nor over a dialog's title, which names the window the player is on, though a notice's shade dims it: the month
// card's claim told on the card's ribbon, where no band was left above or below the card. Over the dialog's body,
// beside its title and over a title that another sheet hides, it passes.
TEST_F(Guards, OverWordsFailsAFloatingMessageOverADialogsTitleAndPassesItOverItsBody) {
  const auto titled = [&](Point at) {
    const auto dialog = GameManager::gameBox->addAt<PAlert>(at);
    dialog->creat(make<Sprite>(), 440, 300);
    auto ribbon = make<BitmapData>(240, 40, true, 0xFFB03227);
    ribbon->setWords({{{40, 8, 160, 24}, 10}});
    dialog->setTitle(make<Bitmap>(ribbon));
    return dialog;
  };
  const auto message = [](const Rect& over, const char* text) {
    // A message's lines are centred in its 500 pixels.
    GameManager::notMouseBox->addAt<STextField>({over.center().x - 250, over.y}, text, 24, 0xFFEA00);
  };
  const auto card = titled({0, 0});
  const Rect title = card->title()->boundsIn(GameManager::notMouseBox);
  pictureOfWords(*card, {100, 150}, 0xFFE8D8B0, {{{20, 8, 160, 24}, 12}});
  const Rect body = card->children().back()->boundsIn(GameManager::notMouseBox);
  const auto hidden = titled({520, 0});
  const Rect hiddenTitle = hidden->title()->boundsIn(GameManager::notMouseBox);
  // A notice over both, its shade over the first title, a sheet over the second.
  const auto notice = make<PAlert>();
  GameManager::gameBox->addChild(notice->shade());
  GameManager::gameBox->addChild(notice);
  plate(*GameManager::gameBox, hiddenTitle.inflated(10));
  message(title.translated({0, 8}), "Gold +300");
  message(body.translated({0, 8}), "Silver +200");
  message(title.translated({0, title.height + 12}), "Ruby x2");
  message(hiddenTitle.translated({0, 8}), "Jade x1");
  const auto found = broken("over-words");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "Gold +300")) << each(found);
  EXPECT_PRED2(contains, each(found), "the title of a dialog");
}

// A dialog's ribbon stands out above its frame: over the bottom of a plate of the screen whose words show above it, the
// two read as one, as the mine's chest "Rewards" half over "The Jade Cave". Clear below a plate, or hiding one whole,
// it passes. Many screens still open their dialogs so: it is judged where a journey asks.
TEST_F(Guards, OverWordsFailsADialogsTitleHalfOverAPlateOfTheScreenAndPassesItClearOrOverAWholePlate) {
  const auto screen = plate(*GameManager::gameBox, {0, 0, 1024, 768});
  const auto dialog = [&](Point at) {
    const auto shown = GameManager::gameBox->addAt<PAlert>(at);
    shown->creat(make<Sprite>(), 440, 300);
    shown->setTitle(make<Bitmap>(make<BitmapData>(240, 40, true, 0xFFB03227)));
    return shown->title()->boundsIn(GameManager::gameBox);
  };
  const Rect half = dialog({20, 200});
  pictureOfWords(*screen, {half.x, half.y - 25}, 0xFF603010, {{{40, 8, 160, 24}, 13, "The Jade Cave"}});
  const Rect clear = dialog({520, 200});
  pictureOfWords(*screen, {clear.x, clear.y - 48}, 0xFF603010, {{{40, 8, 160, 24}, 14, "The Ember Mine"}});
  const Rect whole = dialog({20, 560});
  pictureOfWords(*screen, whole.topLeft(), 0xFF603010, {{{40, 8, 160, 24}, 9, "Jade Gate"}});
  EXPECT_EQ(broken("over-words"), std::vector<std::string>{});  // Judged only where a journey asks: `layout titles`.
  const auto found = broken("over-words", true);
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_PRED2(contains, each(found), "the title of a dialog");
  const std::string halfPlate = concat("[", half.x, ",", half.y - 25, " 240x40], with words drawn in");
  EXPECT_PRED2(contains, each(found), halfPlate);
}

// ---- the GPU layer's texts are judged as the others, by their letters as drawn ----

TEST_F(Guards, UnderPictureFailsAGpuTextWhoseLastLettersLieUnderAPictureOfItsSheet) {
  const auto sheet = Stage::get().gpuRoot().add<Sprite>();
  const auto text = sheet->addAt<CText3D>({100, 100}, "Its end is hidden", 0xFFFFFF, 24);
  // Over the last letters alone: a fifth of the picture, and nothing of the room left about its letters.
  const double width = text->width();
  sheet->addAt<Quad>({100 + width * 0.78, 100}, width * 0.22, text->height(), 0x806040);
  const auto found = broken("under-picture");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "Its end is hidden")) << each(found);
  EXPECT_PRED2(contains, each(found), "lies partly under Quad");
}

TEST_F(Guards, OverTextPassesGpuLinesWhosePicturesMeetAndLettersDoNot) {
  const auto sheet = Stage::get().gpuRoot().add<Sprite>();
  const auto upper = sheet->addAt<CText3D>({100, 100}, "HIGH ABOVE", 0xFFFFFF, 24);
  // The room that each picture leaves about its letters lies over the other's.
  const double step = upper->height() * 0.7;
  const auto lower = sheet->addAt<CText3D>({100, 100 + step}, "NEAR BELOW", 0xFFFFFF, 24);
  ASSERT_GT(upper->boundsIn(nullptr).intersected(lower->boundsIn(nullptr)).height, 6);
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 2);
}

// Two pictures of the GPU layer with "Grand Prize" drawn into them, 200 by 40 as they show: one a buffer of its own,
// one a region of a sheet that holds it turned a quarter, as a sheet packs a tall picture. Both opaque.
std::vector<Ref<Image>> gpuPicturesOfWords(Sprite& sheet, Point first, Point second) {
  const auto pixels = make<BitmapData>(200, 40, true, 0xFFB03227);
  pixels->setWords({{{20, 8, 160, 24}, 11}});
  const auto whole = sheet.addAt<Image>(first, make<Texture>(pixels));
  const auto atlas = make<TextureAtlas>(make<Texture>(make<BitmapData>(40, 200, true, 0xFFB03227)),
                                        R"(<TextureAtlas><SubTexture name="ribbon" x="0" y="0" width="40" )"
                                        R"(height="200" rotated="true" words="20,8,160,24,11"/></TextureAtlas>)");
  const auto turned = sheet.addAt<Image>(second, atlas->texture("ribbon"));
  return {whole, turned};
}

TEST_F(Guards, OverWordsFailsAGpuTextOverTheWordsDrawnIntoAGpuPictureOrATurnedRegionOfASheet) {
  const auto sheet = Stage::get().gpuRoot().add<Sprite>();
  gpuPicturesOfWords(*sheet, {100, 100}, {100, 300});
  sheet->addAt<CText3D>({150, 104}, "999", 0xFFFFFF, 20);
  // Over the end of the turned region's words, which lie across it as it shows.
  sheet->addAt<CText3D>({250, 304}, "x3", 0xFFFFFF, 20);
  const auto found = broken("over-words");
  EXPECT_EQ(found.size(), 2u) << each(found);
  EXPECT_TRUE(names(found, "999") && names(found, "x3")) << each(found);
  EXPECT_PRED2(contains, each(found), "lies over the words drawn into Image");
}

TEST_F(Guards, OverWordsPassesAGpuTextBesideTheWordsOfAGpuPicture) {
  const auto sheet = Stage::get().gpuRoot().add<Sprite>();
  gpuPicturesOfWords(*sheet, {100, 100}, {100, 300});
  // Past the end of the words, on the pictures' own ends.
  sheet->addAt<CText3D>({282, 106}, "9", 0xFFFFFF, 16);
  sheet->addAt<CText3D>({282, 306}, "3", 0xFFFFFF, 16);
  const drive::GuardReport report = drive::checkLayout();
  EXPECT_TRUE(report.faults.empty()) << faults(report);
  EXPECT_EQ(report.checked, 2);
}

// The bars over a scene: a layer with a strip across the screen's foot and a button above it, as the story strip and
// the bottom buttons stand over the city.
Ref<Sprite> barsOverTheScene(Sprite& layer) {
  GameManager::GameLayer = layer.add<RSprite>(true);
  const auto strip = GameManager::GameLayer->addAt<RSprite>({0, 400}, true);
  strip->graphics().fillRect({0, 0, 400, 80}, 0x201810);
  strip->on(Mouse::kClick, [] {});
  const auto wander = GameManager::GameLayer->addAt<RSprite>({600, 100}, true);
  wander->graphics().fillRect({0, 0, 80, 80}, 0x806040);
  wander->on(Mouse::kClick, [] {});
  return GameManager::GameLayer;
}

TEST_F(Guards, UnderBarFailsABuildingsNameThatABarsStripOrButtonHidesInPartOrWhole) {
  const auto city = Stage::get().gpuRoot().add<Sprite>();
  // Its foot under the strip; its end under the button; wholly under the strip.
  const auto names = gpuPicturesOfWords(*city, {100, 380}, {520, 120});
  names[1]->setRotation(0);
  const auto whole = gpuPicturesOfWords(*city, {150, 420}, {0, 0})[0];
  barsOverTheScene(*GameManager::gameBox);
  const auto found = broken("under-bar");
  EXPECT_EQ(found.size(), 3u) << each(found);
  EXPECT_PRED2(contains, each(found), "lies under RSprite [600,100 80x80] of the bars");
}

TEST_F(Guards, UnderBarPassesANameClearOfTheBarsOneUnderAPanelOrAPanelOpenedFromThemAndOneUnderTheirShade) {
  const auto city = Stage::get().gpuRoot().add<Sprite>();
  // Above the strip, and left of the button; under a panel that stands over the city for a while.
  gpuPicturesOfWords(*city, {100, 320}, {380, 120});
  gpuPicturesOfWords(*city, {100, 200}, {0, 0});
  const auto bars = barsOverTheScene(*GameManager::gameBox);
  plate(*GameManager::gameBox, {80, 180, 260, 80});
  EXPECT_TRUE(broken("under-bar").empty()) << each(broken("under-bar"));
  // A box that drops down from a bar's toggle, its buttons on its own plate, over the name while it is open.
  const auto box = plate(*bars, {60, 160, 340, 360});
  box->addAt<RSprite>({40, 30}, true)->graphics().fillRect({0, 0, 80, 80}, 0x806040);
  EXPECT_TRUE(broken("under-bar").empty()) << each(broken("under-bar"));
  box->discard();
  // A shade that the bars lay over the whole scene while a talk is read.
  const auto shade = plate(*bars, {0, 0, Stage::get().stageWidth(), Stage::get().stageHeight()});
  shade->setAlpha(0.6);
  EXPECT_TRUE(broken("under-bar").empty()) << each(broken("under-bar"));
  shade->discard();
  // A panel no larger than a button's share that drops from the bars, as the resources or a reward preview, and says
  // that it stands over what it was opened from; the same plate that says nothing is a piece of the bars.
  const auto panel = plate(*bars, {60, 190, 300, 120});
  panel->addAt<RSprite>({20, 20}, true)->graphics().fillRect({0, 0, 60, 60}, 0x806040);
  const auto asBar = broken("under-bar");
  EXPECT_EQ(asBar.size(), 1u) << each(asBar);
  OwnSheet::declare(*panel);
  EXPECT_TRUE(broken("under-bar").empty()) << each(broken("under-bar"));
  panel->discard();
  // The chat window, opened from the chat strip over the city: a frame larger than any box of the bars, its channels'
  // tabs over the name. Until it says that it stands over what it was opened from, a tab is a button of the bars.
  GameManager::chatLayer = GameManager::gameBox->add<RSprite>(true);
  const double width = Stage::get().stageWidth(), height = Stage::get().stageHeight();
  const auto window = plate(*GameManager::chatLayer, {40, 40, width * 0.85, height - 80});
  button(*window, {40, 150, 120, 60});
  const auto asTab = broken("under-bar");
  EXPECT_EQ(asTab.size(), 1u) << each(asTab);
  EXPECT_PRED2(contains, each(asTab), "lies under RSprite [80,190 120x60] of the bars");
  OwnSheet::declare(*window);
  EXPECT_TRUE(broken("under-bar").empty()) << each(broken("under-bar"));
}

TEST_F(Guards, TextsInMotionAreJudgedWhereTheyComeToRest) {
  const auto leaving = plate(*GameManager::gameBox, {50, 50, 300, 60});
  const auto label = leaving->addLabel({10, 15}, "Slides out", {.size = 24});
  leaving->tween(label, 1s, {.x = 220});
  const auto arriving = plate(*GameManager::gameBox, {50, 200, 300, 60});
  const auto arrival = arriving->addLabel({400, 15}, "Slides in", {.size = 24});
  arriving->tween(arrival, 1s, {.x = 10});
  const auto found = broken("frame");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "Slides out")) << each(found);
  EXPECT_EQ(label->x(), 10) << "the pose at rest is undone";
}

// A name that keeps within the screen beside its pet, laid anew each frame, is judged where its lay puts it once the
// stage's pan comes to rest, even when the pan began after this frame's lay: one left where it stood runs off there.
TEST_F(Guards, TextsLaidEachFrameAreJudgedWhereTheirLayPutsThemAtRest) {
  const auto stage = plate(*GameManager::gameBox, {0, 200, Stage::get().stageWidth() + 600, 120});
  const auto left = stage->addLabel({60, 20}, "Left where it stood", {.size = 24});
  const auto kept = stage->addLabel({60, 70}, "Kept on the screen", {.size = 24});
  const auto keep = [stage = stage.get(), kept = kept.get()] { kept->setX(std::max(60.0, -stage->x())); };
  RestingPose::laidBy(*kept, keep);
  stage->onFrame(keep);
  stage->tween(stage, 1s, {.x = -300});
  const auto found = broken("clip");
  EXPECT_EQ(found.size(), 1u) << each(found);
  EXPECT_TRUE(names(found, "Left where it stood")) << each(found);
  EXPECT_EQ(kept->x(), 60) << "the lay at rest is undone";
  RestingPose::laidBy(*kept, nullptr);
  EXPECT_EQ(broken("clip").size(), 2u) << "an empty lay is no longer called";
}

}  // namespace

// ---- the walk: a screen on which the player cannot go on ----

TEST_F(Guards, ExploreFailsAScreenThatNothingOnItMovesOnAndPassesOneThatATapAnywhereMovesOn) {
  constexpr int kPastStuck = 210;  // Gestures: the walk calls a screen stuck after two hundred with nothing taken.
  // A shade over the whole screen that hears nothing, as a cover left behind by a screen that went.
  const auto shade = GameManager::gameBox->add<RSprite>();
  shade->graphics().fillRect({0, 0, 1024, 768}, 0, 0.6);
  EXPECT_EQ(drive::explore(
                kPastStuck, 1, [] {}, [] { return std::vector<std::pair<std::string, std::string>>(); },
                [] { return std::string(); }),
            1);
  shade->dispose();
  // A help over the whole screen that says to tap anywhere, and comes again after each tap: no control, being as
  // large as the screen, but the player taps it as it says and goes on.
  const auto help = GameManager::gameBox->add<RSprite>(true);
  help->graphics().fillRect({0, 0, 1024, 768}, 0, 0.6);
  help->addLabel({400, 700}, "Tap anywhere to continue", {.size = 24});
  int taps = 0;
  help->on(Mouse::kClick, [&] { ++taps; });
  EXPECT_EQ(drive::explore(
                kPastStuck, 1, [] {}, [] { return std::vector<std::pair<std::string, std::string>>(); },
                [] { return std::string(); }),
            0);
  EXPECT_GT(taps, 0);
}
