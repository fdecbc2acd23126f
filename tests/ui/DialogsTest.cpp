#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "server/PHPServer.h"
#include "support/Legibility.h"
#include "support/ToolkitTest.h"
#include "ui/alert/AutoUseAlert.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/IAlert.h"
#include "ui/alert/OneKeyUseAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/PictureSign.h"
#include "ui/base/RSprite.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/effects/RUpgradeMC.h"
#include "ui/icon/ItemMatterBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/message/STextField.h"
#include "ui/talk/CTalks.h"
#include "ui/tips/CommonTipsData.h"
#include "ui/tips/RTips.h"

namespace {

using DialogsTest = ToolkitTest;

TEST_F(DialogsTest, QueuedAlertsTakeTurnsWhileForcedOnesOpenAtOnce) {
  RAlert::confirm("First question", note("ok"), note("cancel"));
  RAlert::show("Second question", note("second"));
  run("wait 200ms\ntap 400,435\nwait 500ms\nsee-no \"Second\"\nshot confirm.png");
  EXPECT_EQ(took(), "");

  RAlert::forceShow("Forced", note("forced"));
  make<HelpAlert>("assets/images/img/title_tishi.png", 600, 400, 0, 80, note("help"));
  run("wait 1s\nshot help.png\ntap image:btn_alert_close\nwait 1s\ntap image:btn_ok\nwait 1s\ntap image:btn_cancel\n"
      "wait 300ms\nsee-no \"Second\"\nwait 1s\nsee-no \"First\"\ntap image:btn_ok\nwait 1s");
  EXPECT_EQ(took(), "help forced cancel second");
  EXPECT_EQ(screen().numChildren(), 0);
}

TEST_F(DialogsTest, ATitledDialogCentresTheBlockFromItsTitleOnceThePictureHasCome) {
  const auto dialog = make<PAlertObject>();
  dialog->creat(make<Sprite>(), 600, 400, {.title = "assets/images/img/title_tishi.png"});
  dialog->autoShow();
  run("wait 1s");
  ASSERT_GT(dialog->title()->height(), 0);
  const double top = dialog->title()->y();
  EXPECT_EQ(dialog->y(), static_cast<int>((GameManager::stageHeight - (400 - top)) / 2 - top));
  EXPECT_EQ(dialog->x(), (GameManager::stageWidth - 600) / 2);
  dialog->close();
  run("wait 1s");
}

// A plate that a screen names, its words read above a dialog's ribbon as the ribbon's own: the dialog rests below it
// where the screen has room, lays its ribbon over it where the ribbon hides it whole, and otherwise hides it while it
// stands. A plate named once the dialog has opened moves it too.
TEST_F(DialogsTest, ADialogsTitleKeepsClearOfAPlateTheScreenNamesAndHidesOneItCannotClear) {
  enum Place { kBelow, kOver, kHidden };
  const struct {
    const char* name;
    int frameHeight;
    double plateWidth;
    bool namedLate;
    Place expected;
  } cases[] = {
      {"room below", 400, 300, false, kBelow},
      {"named once open", 400, 300, true, kBelow},
      {"no room, a narrower plate", 693, 200, false, kOver},
      {"no room, a wider plate", 693, 400, false, kHidden},
  };
  for (const auto& c : cases) {
    const auto dialog = make<PAlertObject>();
    dialog->creat(make<Sprite>(), 600, c.frameHeight);
    dialog->setTitle(make<Bitmap>(make<BitmapData>(260, 64, true, 0xFFB03227)));
    // Its bottom cut by the centred ribbon's top, its words above the dialog's frame.
    const double top = dialog->title()->y();
    const double ribbonTop = std::round((GameManager::stageHeight - (c.frameHeight - top)) / 2);
    const auto picture = make<BitmapData>(toInt(c.plateWidth), 40, true, 0xFF603010);
    picture->setWords({{{20, 0, c.plateWidth - 40, 14}, 9, "Jade Gate"}});
    const auto plate = screen().addAt<Bitmap>({(GameManager::stageWidth - c.plateWidth) / 2, ribbonTop - 10}, picture);
    if (!c.namedLate) PAlertObject::keepTitlesClearOf(*plate);
    dialog->autoShow();
    run("wait 200ms");
    if (c.namedLate) PAlertObject::keepTitlesClearOf(*plate);
    run("wait 1s");
    const Rect ribbon = dialog->title()->boundsIn(&screen()), box = plate->boundsIn(&screen());
    EXPECT_LE(dialog->y() + c.frameHeight, GameManager::stageHeight) << c.name;
    switch (c.expected) {
      case kBelow: EXPECT_GE(ribbon.y, box.bottom()) << c.name; break;
      case kOver:
        EXPECT_EQ(ribbon.united(box), ribbon) << c.name;
        EXPECT_TRUE(plate->visible()) << c.name;
        break;
      case kHidden:
        EXPECT_TRUE(ribbon.intersects(box)) << c.name;
        EXPECT_FALSE(plate->visible()) << c.name;
        break;
    }
    dialog->close();
    run("wait 1s");
    EXPECT_TRUE(plate->visible()) << c.name << ": shown again once the dialog has gone";
    plate->discard();
  }
}

TEST_F(DialogsTest, DisposalAndClearingKeepTheQueueMoving) {
  const auto shown = RAlert::show("One");
  const auto second = RAlert::show("Two");
  second->showCompleteFun = note("opened");
  const auto third = RAlert::show("Three");
  RAlert::show("Four")->closeCompleteFun = note("closed");
  shown->dispose();
  run("wait 1s\nsee \"Two\"");
  PAlertObject::manager().clearAlert(third);
  run("wait 2s");
  EXPECT_EQ(took(), "opened");

  PAlertObject::manager().clearAll();
  RAlert::show("Five");
  run("wait 1s\nsee \"Five\"\nsee-no \"Two\"\nsee-no \"Four\"");
  EXPECT_EQ(took(), "closed");
}

TEST_F(DialogsTest, ADialogStaysOnTopOfAllButTipsAndPutsBackWhatItLifted) {
  const auto bar = screen().addAt<Sprite>({50, 20});
  const auto lifted = bar->addAt<PSwfLoaderButton>({10, 10}, CommonButtons::add(), note("lifted"));
  bar->add<Sprite>();
  const auto dialog = RAlert::showInfo("Please wait");
  dialog->addObjectList({lifted});
  screen().add<Shape>(Rect(0, 0, 10, 10));
  run("wait 1s\ntap 80,50");
  EXPECT_EQ(took(), "lifted");
  EXPECT_EQ(screen().children().back(), dialog);

  RTips::getInstance().show(make<CommonTipsData>("A hint"));
  run("wait 300ms");
  EXPECT_EQ(screen().children().back(), &RTips::getInstance());
  run("tap 900,700\nsee-no \"A hint\"");

  dialog->close();
  run("wait 1s");
  EXPECT_EQ(bar->childIndex(lifted), 0);
  EXPECT_EQ(lifted->position(), Point(10, 10));
}

// Something added above two dialogs raised the older with its shade over the newer, which stayed beneath it, drawn
// faded and out of reach of taps: each dialog goes back over it, the newer on top.
TEST_F(DialogsTest, ANewerDialogStaysOverAnOlderOneWhenSomethingIsAddedAboveBoth) {
  const auto older = RAlert::forceShow("Older", note("older"));
  run("wait 1s");
  const auto newer = RAlert::forceShow("Newer", note("newer"));
  run("wait 1s");
  screen().add<Shape>(Rect(0, 0, 10, 10));
  run("wait 1s");
  EXPECT_EQ(screen().children().back(), newer);
  EXPECT_LT(screen().childIndex(older), screen().childIndex(newer->shade()));
  run("tap image:btn_ok\nwait 1s\ntap image:btn_ok\nwait 1s");
  EXPECT_EQ(took(), "newer older");
}

TEST_F(DialogsTest, TheShadeHoldsTapsUntilTheDialogStartsToClose) {
  screen().addAt<PSwfLoaderButton>({10, 10}, CommonButtons::add(), note("beneath"));
  const auto dialog = RAlert::show("A question");
  run("wait 1s\ntap 30,30");
  EXPECT_EQ(took(), "");
  dialog->close();
  run("wait 100ms\ntap 30,30\nwait 200ms");
  EXPECT_EQ(took(), "beneath") << "the fading shade still took the tap";
  EXPECT_TRUE(dialog->parent()) << "the tap came before the dialog had gone";
  run("wait 1s");
}

TEST_F(DialogsTest, OnlyATickedAnswerIsRemembered) {
  const ConfirmOptions options{.onOk = note("ok"), .cancel = true, .onCancel = note("cancel"), .key = "sell"};
  RAlert::show("Sell the Wintermoon Sabre? It has been refined, and that cannot be undone.", options);
  run("wait 1s\ntap image:btn_ok\nwait 1s");
  ASSERT_TRUE(RAlert::show("Sell the Wintermoon Sabre? It has been refined, and that cannot be undone.", options));
  run("wait 1s\ntap text:1048\nshot remember.png\ntap image:btn_cancel\nwait 1s");
  EXPECT_FALSE(RAlert::show("Sell?", options));
  EXPECT_EQ(took(), "ok cancel cancel");
}

// The box and its label read as one line under the question, whose middle is the dialog's: the English label is
// longer than the one the box's place was first chosen for, and stood off to the right.
TEST_F(DialogsTest, TheDoNotAskAgainBoxAndItsLabelStandCentredUnderTheQuestion) {
  const std::vector<std::pair<const char*, std::function<void()>>> dialogs{
      {"confirmation", [] { RAlert::show("Sell the Wintermoon Sabre?", {.cancel = true, .key = "sell-centred"}); }},
      {"gold", [] { RAlert::showGold(" to refresh?", 5, {}, "refresh-centred"); }},
      {"gold with a line below",
       [] {
         RAlert::showGold(" to refresh?", 5, {}, "refresh-below", {.frontLine = "Two left", .frontLineBelow = true});
       }},
  };
  for (const auto& [kind, open] : dialogs) {
    SCOPED_TRACE(kind);
    open();
    run("wait 1s");
    const auto boxes = legibility::pictures(screen(), "checkBox_1_up");
    const TextField* label = nullptr;
    for (const TextField* field : legibility::labels(screen()))
      if (field->text() == "Do not ask again") label = field;
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(label);
    const Rect box = boxes[0]->designBounds();
    const Rect words = legibility::textBox(*label);
    EXPECT_LT(box.right(), words.x + 1) << "the label runs onto its box";
    EXPECT_NEAR((box.x + words.right()) / 2, GameManager::stageWidth / 2.0, 4);
    run("tap image:btn_cancel\nwait 1s");
  }
}

TEST_F(DialogsTest, ARememberedGoldCostIsForgottenByItsKeyAndAtLogOut) {
  const auto ask = [&] { return RAlert::showGold(" to refresh?", 5, note("ok"), "refresh"); };
  ask();
  run("wait 1s\ntap text:1048\ntap image:btn_ok\nwait 1s");
  EXPECT_FALSE(ask());
  RAlert::clearGoldKey("refresh");
  ASSERT_TRUE(ask());
  run("wait 1s\ntap text:1048\ntap image:btn_ok\nwait 1s");
  RAlert::forgetRememberedAnswers();
  EXPECT_TRUE(ask());
  run("wait 1s\ntap image:btn_ok\nwait 1s");
  EXPECT_EQ(took(), "ok ok ok ok");
}

TEST_F(DialogsTest, EveryKindOfNoticeCanBeDismissed) {
  RAlert::showMsgTip("The gate opens at dusk.");
  run("tap 20,20\nwait 1s\nshot notice.png\nsee text:1049\ntap 20,20\nwait 1s");
  RAlert::showRemindPanel("Your bag is nearly full. Sell something before you go on.");
  run("wait 1s\nshot remind.png\ntap image:btn_know\nwait 1s");
  RAlert::showGoldNew({}, "You are out of tries.", " for one more?", 50, note("ok"), note("cancel"));
  run("wait 1s\nshot gold-new.png\ntap image:btn_alert_close\nwait 1s");
  RAlert::showGold(" to refresh?", 5, note("ok"), "refresh", {.frontLine = "Two left today", .frontLineBelow = true});
  run("wait 1s\nshot gold-front.png\ntap image:btn_ok\nwait 1s");
  EXPECT_EQ(took(), "cancel ok");
  EXPECT_EQ(screen().numChildren(), 0);
}

TEST_F(DialogsTest, StaminaIsBoughtAfterAConfirmationThatCanBeSwitchedOff) {
  logIn();
  const auto gold = screen().add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, 0xFFF1D4, 400, 20);
  screen().add<RUserAssetsTF>(UserDataManager::TYPE_PHYSICAL, 0xFFF1D4, 100, 20);
  const double before = gold->num();
  run("wait 10ms\ntap image:btn_add[0]\nsent GuanqiaService.getCostGold [$uid]\nwait 1s\ntap image:checkBox\n"
      "shot gold.png\ntap image:btn_ok\nsent GuanqiaService.buyPhysical [$uid]\nwait 1s\n"
      "tap image:btn_add[0]\nsee-no text:1048\nsent GuanqiaService.buyPhysical");
  EXPECT_EQ(gold->num(), before - 40);
  EXPECT_EQ(gold->childAt(1).as<TextField>()->format().color, 0xB90000u);
}

TEST_F(DialogsTest, EachItemUseOfferKeepsItsOwnItemAndCount) {
  logIn();
  AutoUseAlert& alert = AutoUseAlert::getInstance();
  alert.on(AutoUseAlert::EVENT_USE_OVER, note("used"));
  for (const char* item : {R"({"sys_matter_id": "50001", "num": "12", "add_name": "action points"})",
                           R"({"sys_matter_id": 50002, "num": 250, "add_name": "vigour"})"}) {
    run(concat(R"(answer GuanqiaService.getCostGold {"result": 19, "error_msg": "", "tips_msg": )", item, "}"));
    PHPServer::getInstance().sendData("GuanqiaService.getCostGold", {playerId()});
  }
  run("wait 1s\nsee \"action points\"\nsee-no \"vigour\"\nhold image:btn_arrow[1] 450ms\nshot offer.png\n"
      "tap image:btn_ok\nsent PackageService.useMatter [$uid, 50001, 7]\nwait 1500ms");
  EXPECT_EQ(took(), "used");
  EXPECT_EQ(alert.useResultData["num"].toInt(), 70);

  run("tap image:btn_max\nfail PackageService.useMatter drop\ntap image:btn_ok\n"
      "sent PackageService.useMatter [$uid, 50002, 100]\nwait 1s\nsee \"vigour\"");
  EXPECT_EQ(took(), "");
  EXPECT_FALSE(alert.show(Value()));
}

TEST_F(DialogsTest, TheCountChooserHandsOverItsCount) {
  make<OneKeyUseAlert>(OneKeyUseOptions{
      .maximum = 3, .unitPrice = 20, .held = 50, .onConfirm = [&](int count) { note(concat(count))(); }, .start = 1});
  run("wait 1s\ntap image:btn_max\nshot count-dialog.png\ntap image:btn_ok\nwait 1s\nsee-no class:OneKeyUseAlert");
  EXPECT_EQ(took(), "3");
}

TEST_F(DialogsTest, TheBusyIndicatorCountsBlocksAndGivesUp) {
  screen().add<PSwfLoaderButton>(CommonButtons::ok(), note("beneath"));
  RCircleLoading::close();
  RCircleLoading::show("Entering");
  run("wait 3s\nshot busy.png");
  RCircleLoading::showAlpha();
  RCircleLoading::close();
  run("tap 10,10\nwait 4800ms\nsee \"Entering\"\nwait 300ms\nsee-no \"Entering\"");
  EXPECT_EQ(took(), "");
}

TEST_F(DialogsTest, ACallUnderTheIndicatorClosesItOnEveryOutcome) {
  logIn();
  for (const char* outcome : {"wait 1ms", "answer GuanqiaService.getCostGold {\"result\": 1, \"error_msg\": \"No\"}",
                              "fail GuanqiaService.getCostGold drop"}) {
    run(outcome);
    RCircleLoading::send("GuanqiaService.getCostGold", {playerId()}, {.success = note("done")});
    EXPECT_TRUE(RCircleLoading::isShown());
    run("wait 10ms");
    EXPECT_FALSE(RCircleLoading::isShown()) << outcome;
  }
  EXPECT_EQ(took(), "done");
  run("wait 1s\nsee text:1000");
}

TEST_F(DialogsTest, FloatingMessagesStackAndAFloodMerges) {
  const Sprite& layer = *GameManager::notMouseBox;
  const int others = layer.numChildren();
  RAlert::floatMsgArray({"Silver +500", "Experience +20", "Steamed Bun x1"});
  run("see-no \"Experience\"\nwait 1200ms\nshot floats.png");
  ASSERT_EQ(layer.numChildren(), others + 3);
  EXPECT_NEAR(layer.childAt(others + 2)->y() - layer.childAt(others)->y(), 2 * layer.childAt(others)->height(), 12);
  run("wait 3s");
  EXPECT_EQ(layer.numChildren(), others);

  SFloatTextEff::getInstance().floatHtmlQueue(SFloatTextEff::Texts(12, "Loot"));
  run("wait 1s");
  EXPECT_EQ(layer.numChildren(), others + 1);
}

// A message about what a dialog shows (its count at a limit, a refusal of its amount) stands clear of it: above it,
// below it where it is too tall for that, and on it, clear of its words, where neither has room.
TEST_F(DialogsTest, AFloatingMessageKeepsClearOfTheDialogItAnswers) {
  const Sprite& layer = *GameManager::notMouseBox;
  const auto text = [](const Rect& r) { return concat(" (", r.x, ",", r.y, " ", r.width, "x", r.height, ")"); };
  const auto messageBounds = [&] { return layer.children().back()->boundsIn(GameManager::notMouseBox); };
  const auto dialogBounds = [] { return GameManager::gameBox->children().back()->boundsIn(GameManager::notMouseBox); };
  make<OneKeyUseAlert>(OneKeyUseOptions{.maximum = 3, .unitPrice = 20, .held = 50, .start = 3});
  run("wait 1s\ntap image:btn_arrow[1]\nwait 300ms\nsee text:60020\nshot float-over-chooser.png");
  EXPECT_FALSE(messageBounds().intersects(dialogBounds())) << text(messageBounds()) << text(dialogBounds());
  EXPECT_GE(messageBounds().y, 0);
  run("wait 4s");

  for (const double height : {560.0, 720.0}) {
    const auto panel = make<Sprite>();
    panel->graphics().fillRect({0, 0, 700, height}, 0x333333);
    PAlertPanel::showPanel(panel, 760, toInt(height), {});
    run("wait 1s");
    RAlert::floatMsg("Not enough gold");
    run("wait 300ms");
    const Rect message = messageBounds(), dialog = dialogBounds();
    if (dialog.height + 2 * message.height < GameManager::stageHeight - 60) {
      EXPECT_FALSE(message.intersects(dialog)) << text(message) << text(dialog);
    } else {
      // This one bears no words: the message keeps its place in the middle.
      EXPECT_NEAR(message.center().y, GameManager::stageHeight / 2.0, 2) << text(message) << text(dialog);
    }
    EXPECT_GE(message.y, 0);
    EXPECT_LE(message.bottom(), GameManager::stageHeight);
    PAlertObject::manager().clearAll();
    run("wait 4s");
  }

  RAlert::floatMsg("Nothing open");
  run("wait 300ms");
  EXPECT_NEAR(messageBounds().y + messageBounds().height / 2, GameManager::stageHeight / 2.0, 2);
}

// A question over the dialog that asked it, as a price's confirmation over a store's offer: the answer's message stood
// just above the question, on the title of the dialog beneath. It keeps clear of both.
TEST_F(DialogsTest, AFloatingMessageKeepsClearOfTheDialogsBeneathTheTopOne) {
  const auto content = make<Sprite>();
  content->graphics().fillRect({0, 0, 700, 460}, 0x333333);
  PAlertPanel::showPanel(content, 760, 460, {});
  run("wait 1s");
  RAlert::forceShow("Spend 50 gold?");
  run("wait 1s");
  RAlert::floatMsg("Yours for seven days");
  run("wait 300ms");
  const Sprite& layer = *GameManager::notMouseBox;
  const Rect message = layer.children().back()->boundsIn(GameManager::notMouseBox);
  int dialogs = 0;
  for (const auto& child : GameManager::gameBox->children()) {
    if (!child.as<IAlert>()) continue;
    ++dialogs;
    EXPECT_FALSE(message.intersects(child->boundsIn(GameManager::notMouseBox)));
  }
  EXPECT_EQ(dialogs, 2);
  EXPECT_GE(message.y, 0);
  PAlertObject::manager().clearAll();
}

// A window that fills the screen, with a notice over it or a question going from it, as the month card's claim and
// the wheel sale's bought offer: neither leaves room above or below, and the message stood at the top of the screen,
// on the window's title. It lies on the window where its words leave room, clear of the notice.
TEST_F(DialogsTest, AFloatingMessageOverAWindowThatFillsTheScreenKeepsOffItsTitleAndWords) {
  struct Case {
    const char* over;
    bool questionGoes;
    const char* message;
  };
  for (const Case& c : {Case{"a notice", false, "You claimed 300 gold."},
                        Case{"a question going", true, "The offer is yours.<br/>Received Lucky Jade Charm x2"}}) {
    const double height = GameManager::stageHeight - 60;
    const auto content = make<RSprite>();
    content->graphics().fillRect({0, 0, 860, height - 40}, 0x333333);
    std::vector<Ref<TextField>> labels;
    for (const double y : {20.0, height / 2, height - 100}) {
      for (const double x : {20.0, 330.0, 640.0}) labels.push_back(content->addLabel({x, y}, "Used tickets: 10"));
    }
    const auto window =
        PAlertPanel::showPanel(content, 920, toInt(height), {.title = "assets/images/img/title_tishi.png"});
    run("wait 1s");
    const auto notice = RAlert::forceShow("Your month card has run out.");
    run("wait 1s");
    const Rect noticeBox = notice->boundsIn(GameManager::notMouseBox);
    if (c.questionGoes) notice->close();
    RAlert::floatMsg(c.message);
    run("wait 600ms");
    const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
    const Rect letters = shown.inkBounds().translated(shown.position());
    const auto at = [](const Rect& r) { return concat(" (", r.x, ",", r.y, " ", r.width, "x", r.height, ")"); };
    ASSERT_TRUE(window->title());
    const Rect title = window->title()->boundsIn(GameManager::notMouseBox);
    EXPECT_FALSE(letters.intersects(title)) << c.over << at(letters) << " on the title" << at(title);
    for (const auto& label : labels) {
      const Rect words = label->globalMatrix().map(label->inkBounds());
      EXPECT_FALSE(letters.intersects(words)) << c.over << at(letters) << " on words" << at(words);
    }
    if (!c.questionGoes) EXPECT_FALSE(letters.intersects(noticeBox)) << c.over << at(letters) << at(noticeBox);
    EXPECT_GE(letters.y, 0) << c.over;
    EXPECT_LE(letters.bottom(), GameManager::stageHeight) << c.over;
    PAlertObject::manager().clearAll();
    run("wait 4s");
  }
}

// A question over a window as tall as the screen, answered by a message as it fades: "Dispersed." came in on the
// question's words while they still showed. It keeps clear of them as of the window's.
TEST_F(DialogsTest, AFloatingMessageKeepsClearOfTheWordsOfTheQuestionFadingOutThatItAnswers) {
  const auto content = make<RSprite>();
  content->graphics().fillRect({0, 0, 860, 560}, 0x333333);
  for (const double y : {20.0, 500.0}) content->addLabel({40, y}, "Give up a hero or a hero card for trait points.");
  PAlertPanel::showPanel(content, 920, 630, {.title = "assets/images/img/title_tishi.png"});
  run("wait 1s");
  const auto question = RAlert::show(
      "Spend 3000 Martial spirit to disperse this card? It is used up, and you receive Trait Points 60.", [] {});
  run("wait 1s");
  std::vector<Rect> words;
  const std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
    if (const auto* text = dynamic_cast<const TextField*>(&object); text && !text->text().empty())
      words.push_back(text->globalMatrix().map(text->inkBounds()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
      for (const auto& child : sprite->children()) collect(*child);
    }
  };
  collect(*question);
  ASSERT_FALSE(words.empty());
  run("tap image:btn_ok_up\nwait 50ms");  // The answer comes as the question fades.
  RAlert::floatMsg("Dispersed.");
  run("wait 100ms");
  const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
  ASSERT_EQ(shown.text(), "Dispersed.");
  const Rect letters = shown.inkBounds().translated(shown.position());
  for (const Rect& each : words) {
    EXPECT_FALSE(letters.intersects(each)) << letters.x << "," << letters.y << " on " << each.x << "," << each.y;
  }
  PAlertObject::manager().clearAll();
  run("wait 4s");
}

// A count closing over the whole screen, its words on every band, as the training's answer comes: "has reached level
// 12!" found no place clear of them and stood in the middle, on the tab of the screen beneath. The words of what stays
// count then, not those going away.
TEST_F(DialogsTest, AFloatingMessageKeepsClearOfTheScreensWordsWhereAClosingDialogsWordsFillEveryBand) {
  const auto screen = GameManager::gameBox->add<RSprite>();
  const auto tab = screen->addLabel({GameManager::stageWidth / 2.0 - 20, GameManager::stageHeight / 2.0 - 10}, "Level");
  const int width = GameManager::stageWidth - 40, height = GameManager::stageHeight - 40;
  const auto content = make<RSprite>();
  for (double y = 10; y < height - 60; y += 28) {
    for (double x = 10; x < width - 200; x += 190) content->addLabel({x, y}, "Train ten times");
  }
  const auto question = PAlertPanel::showPanel(content, width, height);
  run("wait 1s");
  question->close();
  run("wait 50ms");  // The answer comes as the count closes.
  RAlert::floatMsg("Shen Redsleeve has reached level 12!<br/>Life +426<br/>Attack +65");
  run("wait 100ms");
  const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
  ASSERT_NE(shown.text().find("level 12"), std::string::npos);
  const Rect letters = shown.inkBounds().translated(shown.position());
  const Rect word = tab->globalMatrix().map(tab->inkBounds());
  EXPECT_FALSE(letters.intersects(word)) << letters.x << "," << letters.y << " on " << word.x << "," << word.y;
  PAlertObject::manager().clearAll();
  screen->removeFromParent();
  run("wait 4s");
}

// Where the window under a dialog has words on every band beside it, as the privileges' page count and Activate
// buttons below the offer, the message stood on them. It lies on the dialog instead, clear of the dialog's words.
TEST_F(DialogsTest, AFloatingMessageWithNoClearBandBesideTheDialogsLiesOnThemClearOfTheirWords) {
  const auto window = screen().add<RSprite>();
  std::vector<Ref<TextField>> labels;
  for (double y = 0; y < GameManager::stageHeight; y += 36) {
    for (double x = 0; x < GameManager::stageWidth; x += 200) labels.push_back(window->addLabel({x, y}, "Activate"));
  }
  const auto content = make<RSprite>();
  content->graphics().fillRect({0, 0, 700, 480}, 0x333333);
  const auto offer = content->addLabel({40, 30}, "Turn gold into silver at the money shop.");
  const auto dialog = PAlertPanel::showPanel(content, 760, 560, {});
  run("wait 1s");
  RAlert::floatMsg("Money Changer is yours. Days left: 7.");
  run("wait 600ms");
  const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
  const Rect letters = shown.inkBounds().translated(shown.position());
  const Rect over = dialog->boundsIn(GameManager::notMouseBox);
  labels.push_back(offer);
  for (const auto& label : labels) {
    const Rect words = label->globalMatrix().map(label->inkBounds());
    // The window's words that the dialog hides are none of the screen's.
    if (label != offer && over.united(words) == over) continue;
    EXPECT_FALSE(letters.intersects(words)) << letters.x << "," << letters.y << " on " << words.x << "," << words.y;
  }
  EXPECT_GE(letters.y, 0);
  EXPECT_LE(letters.bottom(), GameManager::stageHeight);
  PAlertObject::manager().clearAll();
  window->discard();
  run("wait 4s");
}

// A message beside a dialog, over a part of the screen that the dialog's close brings back: the pond's "Honour +15",
// below the catch, stood on the prices of the buttons that came back once the catch had gone. It moves clear of
// them as the dialog goes.
TEST_F(DialogsTest, AFloatingMessageMovesOffWordsThatShowAgainOnceTheDialogHasGone) {
  const auto panel = screen().add<RSprite>();
  const auto content = make<Sprite>();
  content->graphics().fillRect({0, 0, 600, 400}, 0x333333);
  const auto dialog = PAlertPanel::showPanel(content, 660, 440, {});
  run("wait 1s");
  RAlert::floatMsg("Honour +15");
  run("wait 300ms");
  const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
  const Rect beside = shown.inkBounds().translated(shown.position());
  const auto price = panel->addLabel({beside.x, beside.y}, "Cost 1000 Cost 10000");
  price->setVisible(false);
  dialog->close();
  price->setVisible(true);
  run("wait 800ms");
  const Rect letters = shown.inkBounds().translated(shown.position());
  const Rect words = price->boundsIn(GameManager::notMouseBox);
  EXPECT_FALSE(letters.intersects(words)) << letters.y << " " << letters.height << " / " << words.y;
  run("wait 4s");
  panel->discard();
}

// A refusal's message, then the offer that follows it ("You have no hammers left." and a strike paid in gold): the
// message stood in the middle of the offer. It moves clear of it as the offer opens.
TEST_F(DialogsTest, AFloatingMessageMakesWayForADialogThatOpensAfterIt) {
  RAlert::floatMsg("You have no hammers left.");
  run("wait 100ms");
  RAlert::forceShow("Spend 7 gold on one hit?");
  // As the offer slides in, too: left there until it had opened, the message stood on its title and then slid down
  // across its words.
  run("wait 100ms");
  const Rect coming = GameManager::notMouseBox->children().back()->boundsIn(GameManager::notMouseBox);
  run("wait 900ms");
  const Rect message = GameManager::notMouseBox->children().back()->boundsIn(GameManager::notMouseBox);
  const Rect dialog = GameManager::gameBox->children().back()->boundsIn(GameManager::notMouseBox);
  EXPECT_FALSE(message.intersects(dialog))
      << message.y << " " << message.height << " / " << dialog.y << " " << dialog.height;
  EXPECT_FALSE(coming.intersects(dialog))
      << coming.y << " " << coming.height << " / " << dialog.y << " " << dialog.height;
  EXPECT_LE(message.bottom(), GameManager::stageHeight);
  PAlertObject::manager().clearAll();
}

// A message that was moving back to the middle as one dialog closed, when the next opens: the arena's "More tries
// bought." went on to the middle, above the cards, onto the title of the gold question that opened next. It stands
// clear of that one at once, as it slides in, and once it has opened.
TEST_F(DialogsTest, AFloatingMessageMovingAsADialogClosesMakesWayAtOnceForTheNext) {
  const auto content = make<Sprite>();
  content->graphics().fillRect({0, 0, 600, 300}, 0x333333);
  const auto dialog = PAlertPanel::showPanel(content, 660, 340, {});
  run("wait 1s");
  RAlert::floatMsg("More tries bought.");
  run("wait 400ms");
  const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
  const double beside = shown.y();
  dialog->close();
  for (int step = 0; step < 50 && shown.y() == beside; ++step) run("wait 20ms");
  ASSERT_NE(shown.y(), beside);
  RAlert::forceShow("Spend 10 gold to call new opponents at once?");
  const auto& next = *GameManager::gameBox->children().back();
  for (const char* wait : {"wait 100ms", "wait 300ms", "wait 900ms"}) {
    run(wait);
    const Rect letters = shown.inkBounds().translated(shown.position());
    const Rect box = next.boundsIn(GameManager::notMouseBox);
    EXPECT_FALSE(letters.intersects(box)) << wait << ": " << letters.y << " " << letters.height << " / " << box.y;
  }
  PAlertObject::manager().clearAll();
  run("wait 4s");
}

// A message stands on the band nearest the middle that holds none of the words of the screen under it, as above
// the figure it would have covered; on a screen with words all the way up and down, in the middle as before.
TEST_F(DialogsTest, AFloatingMessageStandsClearOfTheWordsOfTheScreenUnderIt) {
  const auto floated = [this](const std::string& message) {
    RAlert::floatMsg(message);
    run("wait 1s");
    const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
    return shown.inkBounds().translated(shown.position());
  };
  const auto panel = screen().add<RSprite>();
  const double middle = GameManager::stageHeight / 2.0;
  const auto power = panel->addLabel({GameManager::stageWidth / 2.0 - 60, middle - 10}, "Power 10890");
  const auto name = panel->addLabel({GameManager::stageWidth / 2.0 - 60, middle - 40}, "Grey Heron");
  const Rect letters = floated("Skill equipped.");
  for (const auto& word : {power, name}) {
    EXPECT_FALSE(letters.intersects(word->boundsIn(GameManager::notMouseBox)))
        << letters.y << " " << letters.height << " / " << word->text() << " " << word->y();
  }
  EXPECT_LT(std::abs(letters.center().y - middle), GameManager::stageHeight / 4.0);
  PAlertObject::manager().clearAll();
  run("wait 4s");

  // A good's icon counts as its count and name do.
  panel->disposeChildren();
  const auto icon = panel->add<ItemMatterBox>("", GameManager::stageWidth / 2.0 - 40, middle - 40);
  const Rect besideIcon = floated("Skill equipped.");
  EXPECT_FALSE(besideIcon.intersects(icon->boundsIn(GameManager::notMouseBox))) << besideIcon.y;
  run("wait 4s");

  for (double y = 0; y < GameManager::stageHeight; y += 20) {
    panel->addLabel({GameManager::stageWidth / 2.0 - 150, y}, "A line of the roll that runs across the middle",
                    {.size = 16});
  }
  const Rect centred = floated("Skill equipped.");
  EXPECT_NEAR(centred.center().y, middle, 3);
  panel->discard();
  run("wait 4s");
}

// Where the screen's words leave bands for one message each, as between the rows of the wandering's cards, a new one
// takes another band and the earlier stay: pushed up to make room, they stood on the cards' icons and words. Each
// stands clear for as long as it shows, and each shows at once; where no band is left, they stack as before.
TEST_F(DialogsTest, MessagesThatNoBandHoldsTogetherStandApartInBandsOfTheirOwn) {
  const double middle = GameManager::stageHeight / 2.0;
  const auto panel = screen().add<RSprite>();
  std::vector<Rect> words;
  // Rows of words down the screen but for two bands, each of room for one line: at the middle and below it.
  const auto rows = [&](double from, double to) {
    for (double y = to - 22; y >= from; y -= 22) {
      for (double x = 0; x + 150 < GameManager::stageWidth; x += 160)
        words.push_back(panel->addLabel({x, y}, "Encounter first", {.size = 16})->boundsIn(GameManager::notMouseBox));
    }
  };
  rows(0, middle - 26);
  rows(middle + 26, middle + 76);
  rows(middle + 128, GameManager::stageHeight);
  const std::vector<std::string> lines{"You spent 4000 silver.", "You found Willow Leaf Blade Shard x1."};
  RAlert::floatMsgArray(lines);
  std::set<std::string> seen;
  for (int tick = 0; tick < 30; ++tick) {
    run("wait 100ms");
    for (const auto& child : GameManager::notMouseBox->children()) {
      const auto shown = child.as<STextField>();
      if (!shown || shown->alpha() < 1) continue;
      seen.insert(shown->text());
      const Rect letters = shown->inkBounds().translated(shown->position());
      for (const Rect& word : words)
        EXPECT_FALSE(letters.intersects(word)) << shown->text() << " at " << letters.y << " on a word at " << word.y;
    }
    if (HasFailure()) break;
  }
  EXPECT_EQ(seen, std::set<std::string>(lines.begin(), lines.end()));
  run("wait 4s");

  // With one band alone, the new one takes it and the earlier rises over the words, as it did.
  for (double x = 0; x + 150 < GameManager::stageWidth; x += 160) panel->addLabel({x, middle + 80}, "Encounter first");
  RAlert::floatMsgArray(lines);
  run("wait 1s");
  std::vector<double> heights;
  for (const auto& child : GameManager::notMouseBox->children()) {
    if (const auto shown = child.as<STextField>()) heights.push_back(shown->y() + shown->textHeight());
  }
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_NEAR(heights[0], GameManager::notMouseBox->children().back()->y(), 2);
  panel->discard();
  run("wait 4s");
}

// Words drawn into a picture count as a label's do: the library's level-up message stood on the "Marks" drawn into
// the effects panel, on a band it took for clear. At two sizes of screen.
TEST_F(DialogsTest, AFloatingMessageStandsClearOfWordsDrawnIntoAPicture) {
  const int width = GameManager::stageWidth, height = GameManager::stageHeight;
  for (const Size size : {Size{1024, 768}, Size{1280, 720}}) {
    // The rule reads the screen's size, which is all that differs here.
    GameManager::stageWidth = toInt(size.width);
    GameManager::stageHeight = toInt(size.height);
    const double middle = GameManager::stageHeight / 2.0;
    const auto panel = screen().add<RSprite>();
    auto plate = make<BitmapData>(240, 40, true, 0xFFE8D8B0);
    plate->setWords({{{10, 8, 70, 24}, 5, "Marks"}});
    const auto marks = panel->addAt<Bitmap>({GameManager::stageWidth / 2.0 - 40, middle - 20}, plate);
    const Rect drawn = marks->drawnWords().front().box.translated(marks->boundsIn(GameManager::notMouseBox).topLeft());
    RAlert::floatMsg("The skill has reached a new level of mastery.");
    run("wait 1s");
    const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
    const Rect letters = shown.inkBounds().translated(shown.position());
    EXPECT_FALSE(letters.intersects(drawn))
        << size.width << ": " << letters.y << " " << letters.height << " / " << drawn.y;
    EXPECT_LT(std::abs(letters.center().y - middle), GameManager::stageHeight / 4.0) << size.width;
    run("wait 4s");
    panel->discard();
  }
  GameManager::stageWidth = width;
  GameManager::stageHeight = height;
}

// A tick box is what a message often asks about: "Tick the disciples to give up." stood on one between two cards of
// the study. Both kinds of tick box, across the message's middle; where they fill every band, it stands as before.
TEST_F(DialogsTest, AFloatingMessageStandsClearOfTickBoxes) {
  const double middle = GameManager::stageHeight / 2.0, centre = GameManager::stageWidth / 2.0;
  const auto box = [] { return make<BitmapData>(44, 44, true, 0xFFF4E8C8); };
  const auto floated = [this](const std::string& message) {
    RAlert::floatMsg(message);
    run("wait 1s");
    const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
    return shown.inkBounds().translated(shown.position());
  };
  const auto panel = screen().add<RSprite>();
  const std::vector<Ref<DisplayObject>> ticks{panel->addAt<RBmpCheckBox>({centre - 120, middle - 22}, box(), box()),
                                              panel->addAt<SCheckBox>({centre + 80, middle - 22}, box(), box())};
  const Rect letters = floated("Tick the disciples to give up.");
  for (const auto& tick : ticks) {
    const Rect drawn = tick->boundsIn(GameManager::notMouseBox);
    EXPECT_FALSE(letters.intersects(drawn)) << letters.y << " " << letters.height << " / " << drawn.y;
  }
  EXPECT_LT(std::abs(letters.center().y - middle), GameManager::stageHeight / 4.0);
  run("wait 4s");

  for (double y = 0; y < GameManager::stageHeight; y += 40) {
    for (double x = 0; x < GameManager::stageWidth; x += 60) panel->addAt<RBmpCheckBox>({x, y}, box(), box());
  }
  EXPECT_NEAR(floated("Tick the disciples to give up.").center().y, middle, 3);
  panel->discard();
  run("wait 4s");
}

// The dots that tell a grid's page read as its caption: "Onyx Gem 7 has been shown in the chat." stood on the bag's.
TEST_F(DialogsTest, AFloatingMessageStandsClearOfTheDotsThatTellAPage) {
  const double middle = GameManager::stageHeight / 2.0;
  const auto panel = screen().add<RSprite>();
  const auto dots = panel->addAt<RSprite>({GameManager::stageWidth / 2.0 - 30, middle - 10});
  for (const double x : {0.0, 40.0})
    dots->addChild(make<Shape>(), {x, 0})->graphics().fillRect({0, 0, 20, 20}, 0xC0A040);
  PictureSign::declare(*dots);
  const Rect drawn = dots->boundsIn(GameManager::notMouseBox);
  RAlert::floatMsg("Onyx Gem 7 has been shown in the chat.");
  run("wait 1s");
  const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
  const Rect letters = shown.inkBounds().translated(shown.position());
  EXPECT_FALSE(letters.intersects(drawn)) << letters.y << " " << letters.height << " / " << drawn.y;
  run("wait 4s");
  panel->discard();
}

// Beside a dialog, a message keeps clear of the words of the panel under it too: "You have no hammers left." stood on
// the mine's count of hits, just past its offer.
TEST_F(DialogsTest, AFloatingMessageBesideADialogKeepsClearOfThePanelsWords) {
  constexpr double kWordsSpace = 10;
  const auto floated = [this](const std::string& message) {
    RAlert::floatMsg(message);
    run("wait 1s");
    const auto& shown = *GameManager::notMouseBox->children().back().as<TextField>();
    return shown.inkBounds().translated(shown.position());
  };
  const auto panel = screen().add<RSprite>();
  RAlert::forceShow("Spend 7 gold on one hit?");
  run("wait 1s");
  const Rect dialog = GameManager::gameBox->children().back()->boundsIn(GameManager::notMouseBox);
  const Rect alone = floated("You have no hammers left.");
  ASSERT_FALSE(alone.intersects(dialog));
  run("wait 4s");

  // On the message's line, ending just before it.
  const auto hits = panel->addLabel({alone.x, alone.y}, "Hits to go: 10");
  hits->setX(alone.x - hits->width() - 8);
  const auto nearHits = [&](const Rect& message) {
    const Rect widened{message.x - kWordsSpace, message.y, message.width + 2 * kWordsSpace, message.height};
    return widened.intersects(hits->boundsIn(GameManager::notMouseBox));
  };
  const Rect besideHits = floated("You have no hammers left.");
  EXPECT_FALSE(nearHits(besideHits)) << besideHits.y << " " << besideHits.height << " / " << hits->y();
  EXPECT_FALSE(besideHits.intersects(dialog)) << besideHits.y << " / " << dialog.y << " " << dialog.height;
  PAlertObject::manager().clearAll();
  run("wait 4s");
}

TEST_F(DialogsTest, AScriptIsTypedAndTappedThrough) {
  UserDataManager::getInstance().name = "<b>{Li}";
  UserDataManager::getInstance().iconID = "1002";
  CTalks::play(screen(), screen(), note("blank"), "  ");
  CTalks::play(screen(), screen(), note("end"),
               "@1001`left`Lin Feng`Who goes there? Is it you, #sovra_name#?|note|#my`Left`Yes.");
  run("wait 200ms\nsee \"Who\"\nsee-no \"there\"\ntap 500,100\nsee \"Is it you, <b>{Li}?\"\nwait 1s\nshot talk.png\n"
      "tap 500,100\nwait 1s\nsee image:busts/1002\nsee \"Yes.\"\nshot talk-right.png");
  EXPECT_EQ(took(), "blank");
  run("tap 500,100\nsee-no class:NpcTalk\ntap 500,100");
  EXPECT_EQ(took(), "end");
}

// A talk shown above the screens goes with the screen that plays it, though no one has tapped it away.
TEST_F(DialogsTest, ATalkEndsWithTheScreenThatPlaysIt) {
  const auto panel = screen().add<Sprite>();
  CTalks::play(*panel, screen(), note("end"), "@1001`left`Lin Feng`Who goes there?|#my`right`A friend.");
  run("wait 1s\nsee class:NpcTalk\nsee image:busts/1001");
  panel->dispose();
  run("wait 1s\nsee-no class:NpcTalk\nsee-no image:busts\ntap 500,100\nwait 1s");
  EXPECT_EQ(took(), "");
}

// The level banner keeps its place, unless a dialog stands there: then it stands above it, clear of what it shows.
TEST_F(DialogsTest, TheLevelBannerStandsClearOfAnOpenDialog) {
  const auto bannerBounds = [] {
    const auto& layer = GameManager::notMouseBox;
    for (const auto& child : layer->children()) {
      if (dynamic_cast<RUpgradeMC*>(child.get())) return child->boundsIn(layer);
    }
    return Rect{};
  };
  RUpgradeMC::showRUpgradeMC(RUpgradeMC::kPlayerLevel, 5);
  run("wait 1s");
  EXPECT_EQ(bannerBounds().center().y, GameManager::stageHeight / 2.0 - 150 + 15);
  run("wait 4s");

  const auto dialog = make<PAlertObject>();
  dialog->creat(make<Sprite>(), 600, 300, {.title = "assets/images/img/title_tishi.png"});
  dialog->autoShow();
  run("wait 1s");
  RUpgradeMC::showRUpgradeMC(RUpgradeMC::kPlayerLevel, 6);
  run("wait 1s");
  EXPECT_LE(bannerBounds().bottom(), dialog->boundsIn(GameManager::notMouseBox).y);
  EXPECT_GE(bannerBounds().y, 0);
  dialog->close();
  run("wait 4s");

  // A good's icon where the banner would stand: the banner keeps clear of it, as of its name and count.
  const auto icon =
      screen().add<ItemMatterBox>("", GameManager::stageWidth / 2.0, GameManager::stageHeight / 2.0 - 150);
  RUpgradeMC::showRUpgradeMC(RUpgradeMC::kPlayerLevel, 7);
  run("wait 1s");
  EXPECT_FALSE(bannerBounds().intersects(icon->boundsIn(GameManager::notMouseBox)))
      << bannerBounds().y << " " << bannerBounds().height << " / " << icon->y() << " " << icon->height();
  icon->discard();
  run("wait 4s");
}

}  // namespace

// A gold question too long for one line at its size keeps within the panel's frame by the common fit rule: the first
// line of the two-line form, and the text after the amount in either form, are set smaller down to the readable
// floor, and one too long even there is cut, with the whole question in a tip when tapped.
TEST_F(DialogsTest, ALongGoldQuestionStaysWithinItsPanel) {
  const std::string question = "You have no challenges left today, nor tomorrow. Buy five more?";
  const std::string afterAmount = " to buy five more challenges for today?";
  const std::string longest = " to inspire your fighter once more, for the second round of the finals of the war?";
  struct Case {
    std::string text;
    std::function<Ref<PAlertPanel>()> open;
    bool cut;
  };
  const std::vector<Case> cases = {
      {question, [&] { return RAlert::showGoldNew({}, question, "", 20, {}); }, false},
      {afterAmount, [&] { return RAlert::showGoldNew({}, "Out of tries.", afterAmount, 20, {}); }, false},
      {afterAmount, [&] { return RAlert::showGold(afterAmount, 20, {}); }, false},
      {afterAmount, [&] { return RAlert::showGold(afterAmount, 20, {}, "buy_more", {.untitled = true}); }, false},
      {longest + longest, [&] { return RAlert::showGoldNew({}, longest + longest, "", 20, {}); }, true},
      {longest, [&] { return RAlert::showGold(longest, 999999, {}, "inspire"); }, true},
  };
  for (const auto& [text, open, cut] : cases) {
    SCOPED_TRACE(text);
    const auto dialog = open();
    run("wait 1s");
    const Rect panel = dialog->designBounds();
    const TextField* shown = nullptr;
    for (const TextField* label : legibility::labels(*dialog)) {
      if (label->text() == text) shown = label;
    }
    ASSERT_NE(shown, nullptr);
    const Rect box = legibility::textBox(*shown);
    EXPECT_GT(box.x, panel.x + 20);
    EXPECT_LT(box.right(), panel.right() - 20);
    EXPECT_GE(legibility::shownSize(*shown), TextField::kReadableSize);
    EXPECT_EQ(shown->isCut(), cut);
    if (cut) {
      const Point middle = shown->designBounds().center();
      run(concat("tap ", toInt(middle.x), ",", toInt(middle.y), "\nwait 500ms"));
      int whole = 0;  // The cut question and its tip.
      for (const TextField* label : legibility::labels(Stage::get())) whole += label->text() == text ? 1 : 0;
      EXPECT_EQ(whole, 2);
    }
    dialog->close();
    run("wait 1s");
  }
}

// A question of its own after the price stands below it, centred under it: run on, it read "Spend 300 Buy this item?".
// Words that go on with the price stay on its line.
TEST_F(DialogsTest, AQuestionOfItsOwnAfterAGoldPriceStandsBelowIt) {
  for (const auto& [after, below] : {std::pair{std::string("Buy this item?"), true},
                                     std::pair{std::string(" to buy five more challenges for today?"), false}}) {
    SCOPED_TRACE(after);
    const auto dialog = RAlert::showGold(after, 300, {});
    run("wait 1s");
    const TextField *spend = nullptr, *question = nullptr;
    for (const TextField* label : legibility::labels(*dialog)) {
      if (label->text() == after) question = label;
      if (label->text() == "Spend") spend = label;
    }
    ASSERT_TRUE(spend && question);
    const Rect price = legibility::textBox(*spend), words = legibility::textBox(*question);
    if (below) {
      EXPECT_GE(words.y, price.bottom());
      EXPECT_NEAR(words.center().x, dialog->designBounds().center().x, 40);
    } else {
      EXPECT_LT(words.y, price.bottom());
      EXPECT_GT(words.x, price.right());
    }
    PAlertObject::manager().clearAll();
    run("wait 1s");
  }
}
