/*
 * Plays short scripts of taps, drags, typing and waits against buttons, check boxes, tabs, inputs
 * and steppers, and checks them by the pictures and texts on the screen. Callbacks made with
 * note() add words to one log, and took() returns and empties it, so an expectation covers what
 * happened since the last took(). Waits of a second between taps let a button's cool-down pass,
 * without which the next tap could be lost.
 */
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "platform/device/WebView.h"
#include "platform/display/BitmapData.h"
#include "platform/io/Folders.h"
#include "support/Aftermath.h"
#include "support/ToolkitTest.h"
#include "ui/button/CRightLeftButton.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/SystemButton.h"
#include "ui/checkBox/PSwfLoaderCheckBox.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/checkBox/SToogleBtn.h"
#include "ui/chooser/SAccelerateSteper.h"
#include "ui/loaders/cache/CCache.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "ui/text/PInputText.h"
#include "ui/text/Stools.h"
#include "ui/web/CWebShow.h"

namespace {

using ControlsTest = ToolkitTest;

// The source name is what lets a step such as "see image:yes" find a picture that was drawn here
// and not loaded.
Ref<BitmapData> picture(const std::string& name, int width = 100, uint32_t argb = 0xFF806040) {
  const auto pixels = make<BitmapData>(width, 50, true, argb);
  pixels->setSource(name);
  return pixels;
}

TEST_F(ControlsTest, AButtonSpringsBackCoolsDownAndIgnoresDrags) {
  const auto button = screen().addAt<PSwfLoaderButton>({100, 100}, CommonButtons::ok(), note("click"));
  EXPECT_EQ(button->bounds(), Rect(100, 100, 120, 50));
  // Two taps give one click: 350 ms after the first the up picture is back, but the button is
  // still cooling down.
  run("wait 10ms\ntap image:btn_ok_up\nheard \"button_click\"\nsee image:btn_ok_down\nwait 350ms\ntap image:btn_ok_up");
  EXPECT_EQ(took(), "click");

  // A press that moves this far is a drag and no click: 110 to 130 is 20 and is ignored, 110 to
  // 129 is 19 and still clicks.
  button->moveClickNum = 20;
  run("wait 1s\ndrag 110,110 130,110\nwait 1s");
  EXPECT_EQ(took(), "");
  run("drag 110,110 129,110");
  EXPECT_EQ(took(), "click");

  button->setEnabled(false);
  run("wait 1s\nsee image:btn_ok_disabled\ntap 110,110");
  EXPECT_EQ(took(), "");
}

TEST_F(ControlsTest, AButtonGivesBackItsPicturesAndMayDisposeItself) {
  Ref<PSwfLoaderButton> button;
  // The handler captures the reference itself, which is filled only when add() returns, and
  // discards the button in the middle of its own click.
  button = screen().add<PSwfLoaderButton>(CommonButtons::ok(), [&] { button->discard(); });
  button->updateResource(CommonButtons::alertClose());
  button->setEnabled(false);
  // A disabled button still holds its up picture: the key is in the cache after 10 s, though 3 s
  // are enough for it to go once the button is discarded.
  run("wait 10s\nsee image:btn_alert_close_down\nsee-no image:btn_ok");
  EXPECT_TRUE(CCache::cache().isKey(CommonButtons::alertClose().up));
  button->setEnabled(true);
  run("tap image:btn_alert_close_up\nwait 3s");
  EXPECT_FALSE(CCache::cache().isKey(CommonButtons::alertClose().up));
}

TEST_F(ControlsTest, AButtonMayLeaveTheClearPartOfItsBoxToWhatLiesBeneath) {
  screen()
      .add<PBmpButton>(nullptr, "", 100, 100, note("beneath"))
      ->updateBitmapData(picture("beneath"), picture("beneath"));
  const auto round = picture("round");
  // Clears the left 30 of 100 columns, so local (10,25) falls on the clear part and (60,25) on the
  // art.
  round->fillRect({0, 0, 30, 50}, 0);
  const auto over = screen().add<PBmpButton>(nullptr, "", 100, 100, note("over"));
  over->updateBitmapData(round, round);
  const auto tapAt = [&](Point local) {
    // The point is converted from the button's own coordinates, so the test need not know where
    // its art lies around the (100,100) it was given.
    const Point at = over->localToGlobal(local);
    return concat("wait 1s\ntap ", at.x, ",", at.y);
  };
  run(tapAt({10, 25}));
  EXPECT_EQ(took(), "over");
  over->setTapsOnArtOnly(true);
  run(tapAt({10, 25}));
  EXPECT_EQ(took(), "beneath");
  run(tapAt({60, 25}));
  EXPECT_EQ(took(), "over");
}

TEST_F(ControlsTest, ASheetButtonWaitsForItsSheet) {
  const auto sheet = CBigImages::open(screen(), "assets/images/gpu/sampler");
  const auto button = screen().addAt<PBmpButton>({100, 100}, sheet, "tab_arts_", note("click"));
  // The prefix changes before the sheet's pictures are up, so the first one must never appear, not
  // even late.
  button->updateBigImages(sheet, "gong_");
  run("wait 10ms\nsee-no image:tab_arts\ntap image:gong_1\nsee image:gong_2");
  EXPECT_EQ(took(), "click");
  button->setEnabled(false);
  // Disabled, this button shows neither of its two gong pictures.
  run("wait 1s\nsee-no image:gong");
}

TEST_F(ControlsTest, CheckBoxesToggleByTheirLabelAndRespectRadioAndValidation) {
  const auto box = screen().addAt<PSwfLoaderCheckBox>({100, 100});
  box->on(RCheckBox::CHANGE_EVENT, note("change"));
  // The label acts as a second place to tap the box: its tap turns the ticked box off.
  box->setClickObject(screen().addChild(RTextField::label({140, 100}, "Sound", {.links = true})));
  box->setSelected(true);
  run("wait 10ms\nsee image:checkBox_1_down\ntap \"Sound\"\nsee image:checkBox_1_up");
  // With this false a tap can tick the box but not untick it, as in a radio group. The second tap
  // below leaves it ticked and logs nothing.
  box->isOff = false;
  run("tap image:checkBox_1\ntap image:checkBox_1\nsee image:checkBox_1_down");
  EXPECT_EQ(took(), "change change");

  bool allowed = false;
  // The check is asked at the time of the tap, through a reference to the local, so changing
  // allowed is enough to let the second tap through.
  screen().addAt<SCheckBox>({100, 200}, picture("no"), picture("yes"), note("light"), false, [&] { return allowed; });
  run("tap 110,210");
  allowed = true;
  run("tap 110,210\nsee image:yes");
  EXPECT_EQ(took(), "light");
}

TEST_F(ControlsTest, TheToggleReportsOnlyANewSide) {
  const auto face = [](const char* name) {
    const auto button = make<PBmpButton>();
    button->updateBitmapData(picture(name), picture(name));
    return button;
  };
  screen().addAt<SToogleBtn>({100, 100}, picture("track", 200), nullptr, face("left"), face("right"), 0,
                             [&](SToogleBtn::Status side) { note(side == SToogleBtn::RT ? "rt" : "lf")(); });
  // A tap flips the side wherever it lands: 150 is in the left half of the track from 100 to 300,
  // yet it goes to RT. The drag of 20 is too short to change sides, so it reports nothing.
  run("tap 150,120\nwait 400ms\nsee-no image:left\ndrag 250,120 230,120\nwait 400ms");
  EXPECT_EQ(took(), "rt");
  // The long drag counts although it is released outside the track, and the tap then flips back to
  // RT.
  run("drag 250,120 20,300\nwait 400ms\nsee image:left\ntap 110,120");
  EXPECT_EQ(took(), "lf rt");
}

TEST_F(ControlsTest, TabsReportANewChoiceAndHideClosedFeatures) {
  const auto tabs = screen().add<RTabListPanel>([&](const std::string& type) { note(type)(); });
  tabs->addTab(CommonButtons::ok().up, CommonButtons::ok().down, "first", 0, 0);
  tabs->addTabBitmapData(picture("second_up"), picture("second_down"), "second", 150, 0);
  // The last argument is the feature the tab belongs to. It is closed without a login, so the tab
  // is not shown.
  tabs->addTabBitmapData(picture("locked"), picture("locked"), "third", 300, 0, 1002);
  // A choice made by code is not reported, nor is a tap on the tab already chosen, at (10,10) and
  // (160,10); only the move to the second tab is logged.
  tabs->selectTabType("first");
  run("wait 10ms\nsee image:btn_ok_down\nsee-no image:locked\ntap 10,10\ntap image:second_up\nheard \"change_tab\"\n"
      "see image:btn_ok_up\ntap 160,10");
  EXPECT_EQ(took(), "second");
}

// The test above relies on it: the next test has had no login, and meets the features closed as a new process does.
TEST_F(ControlsTest, TheNextTestMeetsNoFeatureThatThisOnesPlayerOpened) {
  logIn();
  // Level 99 opens the feature, and the assertion after it makes sure of that; otherwise finding
  // it closed later would prove nothing.
  UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_LEVEL, 99);
  ASSERT_TRUE(RTools::systemModeIsOpen(1002));
  clearAfterTest(Folders::cache());
  EXPECT_FALSE(RTools::systemModeIsOpen(1002));
  EXPECT_EQ(UserDataManager::getInstance().uid, 0);
}

TEST_F(ControlsTest, InputIsCutAtWholeCharactersOrReportedWhenLeftButASetTextStaysWhole) {
  const auto input = screen().add<PInputText>(100, 100);
  input->setWH(300, 40);
  // Here the limit counts characters, not bytes: the second one takes three bytes in UTF-8 and is
  // kept whole, and the third is dropped.
  input->setMaxLength(2);
  run("tap 110,110\ntype \"a剑😀\"");
  EXPECT_EQ(input->text(), "a剑");
  EXPECT_EQ(input->num(), 2);

  // Now typing is not cut, and the callback runs when the input loses focus. num() is 3, below 4,
  // and the text is still too long, so with the last argument false the limit goes by a wider
  // count than num().
  input->setMaxLength(4, false, note("long"), false);
  run("type \"é\"");
  EXPECT_EQ(took(), "");
  run("tap 600,600");
  EXPECT_EQ(took(), "long");
  EXPECT_EQ(input->num(), 3);

  // What the player did not type is never cut: a longer text that is set stays whole, takes no more, and loses only
  // what is deleted.
  input->setMaxLength(4, true, {}, false);
  input->setText("abcdef");
  EXPECT_EQ(input->text(), "abcdef");
  // The tap lands near the right end of the field, past the text, which puts the caret at its end,
  // so that backspace takes the "f".
  run("tap 390,110\ntype \"g\"");
  EXPECT_EQ(input->text(), "abcdef");
  run("key backspace");
  EXPECT_EQ(input->text(), "abcde");
}

TEST_F(ControlsTest, AHeldStepperAcceleratesAndFloatsItsLimitOnce) {
  screen().addAt<SAccelerateSteper>({100, 100}, 1, 1, 20, [&](int value) { note(concat(value))(); });
  screen().add<RSystemButton>(100, 200, "Plain <b>");
  screen().addAt<CRightLeftButton>({100, 300}, 240, nullptr, nullptr);
  run("wait 10ms\nhold 270,130 1200ms\nsee text:60020\nsee-no text:60020[1]\nsee \"Plain <b>\"\nshot controls.png");
  // While held, the step grows by one each time: 1, 2, 3, 4, 5 lead from 1 to 16, and 6 more would
  // pass 20, so the value stops there.
  EXPECT_EQ(took(), "2 4 7 11 16 20");
  run("tap 120,130\nwait 1s");
  // After the release the step is back to 1: a tap on the other arrow gives 19, not 14.
  EXPECT_EQ(took(), "19");
}

TEST_F(ControlsTest, AColumnTextThatRunsTooHighIsSetSmaller) {
  const auto sizeOf = [](const char* text) {
    // Both texts ask for size 24; the one that wraps into many lines comes back at 20.
    return Stools::setTxt(100, 0, 0, text, 0, 24, TextAlign::Left, false, true)->format().size;
  };
  EXPECT_EQ(sizeOf("Short"), 24);
  EXPECT_EQ(sizeOf("A text that needs a good many lines in here"), 20);
}

TEST_F(ControlsTest, TheWebPageBlocksTheGameUntilItIsClosed) {
  screen().addAt<PSwfLoaderButton>({100, 10}, CommonButtons::ok(), note("beneath"));
  // The test holds the window weakly, so its own reference cannot keep it alive when the last step
  // expects it to be gone.
  const Weak<CWebShow> web = make<CWebShow>("https://forum.example/", note("closed"));
  // The page leaves the top 50 of the 768 rows free. The tap at (200,20) falls in that strip, over
  // the button beneath, and must not reach it.
  EXPECT_EQ(web->page().viewport(), Rect(0, 50, 1024, 718));
  run("wait 10ms\nshot web.png\ntap 200,20\ntap image:btn_cancel\nsee-no class:CWebShow");
  EXPECT_EQ(took(), "closed");
}

}  // namespace
