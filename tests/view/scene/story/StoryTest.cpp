/*
 * Tests the story from its data up to its running scenes. Plain data goes through
 * InfoGetStoryData; single pieces are put on a test screen, where text commands move time on, tap
 * and look; and whole journeys start the game and answer its requests with prepared records. In
 * the tests of pieces, note() makes callbacks whose words took() hands back, so one comparison
 * shows which callbacks came and in what order. The journeys also read the game's singletons,
 * which the running scenes change.
 */
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/figure/CPlayer3D.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/story/InfoGetStoryData.h"
#include "model/tb/story/StoryTb.h"
#include "platform/data/ByteWriter.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "support/DisplayTest.h"
#include "support/TestStore.h"
#include "support/ToolkitTest.h"
#include "ui/talk/TypedText.h"
#include "view/scene/story/MainLineStory.h"
#include "view/scene/story/StoryBackdrop.h"
#include "view/scene/story/StoryPorts.h"
#include "view/scene/story/role/LoadPlayerBigImages.h"
#include "view/scene/story/script/ScriptBG.h"
#include "view/scene/story/script/ScriptPlay.h"
#include "view/scene/story/script/ScriptPlayer.h"
#include "view/scene/story/stage/GpuStageBG.h"
#include "view/scene/story/stage/MainLine3D.h"
#include "view/scene/story/title/ZhangjieNameImg.h"

namespace {

// The veteran before the second chapter's stage 202, whose stage these tests walk.
constexpr char kSecondChapter[] =
    R"(state {"login": {"story_status": {"story_id": "1010210", "chapter_id": "2"}}, "story": {"passed": 201}})"
    "\n";

// The stages are listed by their order read as a number. Here that is 9, 10, 11, so stage 1 leads
// although it comes second in the record; compared as text, "9" would come last.
TEST(StoryStatus, ChoosesEnemiesTargetPetAndAward) {
  const InfoGetStoryData status(*Json::parse(R"({
    "passed_status": [
      {"sys_guanqia_id": 2, "order": "10", "passed": "0", "show_npc_pos": 2, "npc1_id": 21, "npc2_id": 22},
      {"sys_guanqia_id": 1, "order": "9", "passed": "1", "npc1_id": 11, "npc3_id": 13},
      {"sys_guanqia_id": 3, "order": "11", "npc1_id": 31, "npc2_id": 32, "npc3_id": "0"}],
    "pet": [[], {"pet_id": 1, "pet_star": 3, "pet_color": 6}, {"pet_id": 2, "pet_star": 4, "pet_color": 1},
            {"pet_id": 3, "pet_star": 4, "pet_color": 2}, null],
    "award": {"drop": []}, "resource": {"silver": 5}, "shousha": {"report_id": "0"}})"));
  std::vector<int> enemies;
  for (const auto& stage : status.npcList) enemies.push_back(stage.npcID);
  // Stage 2 asks for position 2 and so shows its npc2, 22. With no position given, stage 1 shows
  // its npc1 and stage 3 its npc2, the "0" in npc3 counting as nobody.
  EXPECT_EQ(enemies, (std::vector{11, 22, 32}));
  // Stage 1 is passed, so the target is the next in order, stage 2; the boss is the last in order,
  // stage 3.
  EXPECT_EQ(status.target().sysQuanqiaID, 2);
  EXPECT_EQ(status.boss.sysQuanqiaID, 3);
  // Stars count before colour: pet 1 has the best colour, 6, but only 3 stars. Pets 2 and 3 tie at
  // 4 stars, and colour 2 beats 1. The empty list and the null among the pets are passed over.
  EXPECT_EQ(status.petShow->id, 3);
  EXPECT_FALSE(status.allPassed() || status.bossAward || status.hasFirstKill);
  // A null record still yields a target, a blank one with npcID 0.
  EXPECT_EQ(InfoGetStoryData(Value()).target().npcID, 0);
}

using StoryPieces = ToolkitTest;

// The actor "nobody" was never loaded and the speaker "stranger" is unknown, and the lines mix
// their endings and carry stray spaces. None of this may stop the script before its talk.
TEST_F(StoryPieces, AScriptGetsPastWhatItCannotUse) {
  ScriptPlay::playText(
      "moveBg(9)\r\nmoveNPC(nobody`5)\ndirectionNPC(nobody`1)\nsing(1)\n  delayed( 500 ) \n"
      "addTalks(stranger`Who said that?)\n",
      note("end"));
  // 490 ms is still inside the delay of 500, so not even the first letter may show. Once the talk
  // is up, took() is empty because the script ends only after the tap.
  run("wait 490ms\nsee-no \"W\"\nwait 1s\nsee \"Who said that?\"");
  EXPECT_EQ(took(), "");
  run("tap 500,300\nsee-no class:ScriptPlay\nallow asset");
  // A script that cannot be loaded must still call back, or whoever waits for its end would wait
  // for good.
  ScriptPlay::play("assets/data/script/404.txt", note("missing"));
  EXPECT_EQ(took(), "end missing");
}

// The skip comes while the actor is walking with its running sound on. Only the skip callback may
// report, not the end as well; the talk behind the delay must not open, and the sound must be
// gone.
TEST_F(StoryPieces, NothingOfAScriptRunsAfterASkip) {
  ScriptPlay::playText("loadNPC(a`Ann`1001`0`0)\nmoveNPC(a`900)\ndelay(500)\naddTalks(a`Late)", note("end"),
                       note("skip"));
  run("wait 100ms\nheard \"pk_run\"\ntap image:skipStory\nwait 2s\nsee-no \"Late\"");
  EXPECT_EQ(took(), "skip");
  EXPECT_FALSE(SoundManager::getInstance().hasTexiao("pk_run"));
}

TEST_F(StoryPieces, ActorsWalkInStepsAndTheCameraStopsAtThePicturesEdge) {
  const auto actors = screen().add<RSprite>();
  // The background is handed the actors' layer because its camera scrolls both: cameraX() below
  // moves the actors as well as the picture.
  const auto background = screen().add<ScriptBG>(3000001, note("loaded"), actors);
  const auto actor = actors->addAt<ScriptPlayer>({500, 600}, "12345", "Nobody");
  actor->on(ScriptPlayer::MOVE_OVER, note("arrived"));
  run("wait 100ms");
  actor->gotoMove({{400, 600}});
  background->cameraX(2000);
  run("see class:MovieBigImagesRender\nwait 1100ms");
  EXPECT_EQ(took(), "loaded arrived");
  // The walk goes in whole steps and ends when the goal is near enough: 96 pixels on from 500, at
  // 404, not exactly at 400.
  EXPECT_EQ(actor->x(), 404);
  // The camera was asked for 2000 but is held at the edge, which leaves the actors at -976. The
  // background's first child ends at -476, as the two do not scroll by the same amount.
  EXPECT_EQ(actors->x(), -976);
  EXPECT_EQ(background->childAt(0)->x(), -476);
}

TEST_F(StoryPieces, ThePlayersNameIsTypedAsItIsAndASpanAsOnePiece) {
  UserDataManager::getInstance().name = "<b>{a|b}";
  const auto line = screen().add<TypedText>(600);
  // The span in braces appears whole at the start, before any time has passed. The name is put in
  // for its placeholder as plain letters, so its own braces, bar and tag must not be read as
  // markup.
  line->start("{Hail|#ff0000} #sovra_name#");
  EXPECT_EQ(line->text(), "Hail");
  // After "Hail" come eight letters by 350 ms, counting the space, and the ninth by 370, which
  // fits a pace of about 40 ms a letter.
  run("wait 350ms");
  EXPECT_EQ(line->text(), "Hail <b>{a|b");
  EXPECT_TRUE(line->isTyping());
  run("wait 20ms");
  EXPECT_EQ(line->text(), "Hail <b>{a|b}");
  EXPECT_FALSE(line->isTyping());
}

// The last letters may come while the finger is still down: that tap shows the line whole, the next one goes on.
TEST_F(StoryPieces, ATapBegunWhileALineIsWrittenOnlyWritesItOut) {
  const auto line = screen().add<TypedText>(600);
  line->start("Bell");
  run("wait 100ms");
  Stage::get().pointerPressed({10, 10});
  // The press alone does not write the line out; the last letter comes from the typing going on
  // under the finger.
  EXPECT_NE(line->text(), "Bell");
  run("wait 100ms");
  EXPECT_EQ(line->text(), "Bell");
  // Every letter is shown, yet the line still counts as being typed while the finger is down.
  // Otherwise the release of this same tap would be taken as a wish to go on.
  EXPECT_TRUE(line->isTyping());
  Stage::get().pointerReleased({10, 10});
  line->finish();
  EXPECT_FALSE(line->isTyping());
  // After finish() a new press must not set the line back to typing, so this tap can move the talk
  // on.
  Stage::get().pointerPressed({10, 10});
  EXPECT_FALSE(line->isTyping());
  Stage::get().pointerReleased({10, 10});
}

TEST_F(StoryPieces, ATitleCardReportsOnlyItsLastChapter) {
  // The second update comes before the first has had time to load, so the report for chapter 1 is
  // dropped and "pictures" is noted once, not twice.
  const auto pictures = screen().add<ZhangjieNameImg>(note("pictures"));
  pictures->update(1);
  pictures->update(2);
  run("wait 100ms\nsee image:zhangjie2/c1\nsee image:zhangjie2/2");
  ConfigManager::game_filed_change = true;
  screen().add<ZhangjieNameImg>(note("text"))->update(99);
  run("see text:1214");
  EXPECT_EQ(took(), "pictures text");
}

using StoryRoles = DisplayTest;

TEST_F(StoryRoles, ExtraPagesWinOverTheMainPage) {
  ByteWriter archive;
  const auto addEntry = [&](const std::string& name, ByteView content) {
    // The length stored before the content is that of the packed bytes, not of the content itself,
    // as a reader needs it to find the next entry.
    const Bytes packed = Zlib::compress(content);
    archive.u32(name.size()).text(name).u32(packed.size()).bytes(packed);
  };
  const auto addPage = [&](int number, std::vector<std::string> frames) {
    std::string xml;
    for (const auto& name : frames) xml += "<SubTexture name='" + name + "' x='0' y='0' width='4' height='4'/>";
    addEntry(concat(number, ".png"), TestStore::png(4, 4));
    addEntry(concat(number, ".xml"), asBytes("<TextureAtlas>" + xml + "</TextureAtlas>"));
  };
  addPage(2, {"idle/two"});
  addPage(3, {"idle/three", "run/three"});
  addPage(100, {"attack/unwanted"});
  addPage(101, {"run/extra"});
  TestStore store;
  // The loaders below ask for 7 while the store holds only this sheet, so the frames they get come
  // from it.
  store.add("assets/images/battle/pkNpc/9999999.z", archive.take());
  store.open();

  Ref<CBigImages> sheet;
  const auto loader = make<LoadPlayerBigImages>(7, [&](Ref<CBigImages> loaded) { sheet = loaded; });
  // This loader is disposed of before its load ends. Its callback must then never run, though the
  // other loader goes on with the same sheet.
  const auto dropped = make<LoadPlayerBigImages>(7, [](Ref<CBigImages>) { ADD_FAILURE(); });
  dropped->dispose();
  EXPECT_FALSE(loader->cbitImages()->isOK());
  // Loading takes three rounds of finished loads and passing time: the sheet is still missing as
  // each round begins and is there after the last.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(sheet);
    finishLoads();
    Loop::advance(200ms);
  }
  // Page 3 wins over page 2 for "idle/". It holds "run/" too, but page 101 takes that group over,
  // while "idle/", which the extra pages lack, stays with page 3.
  EXPECT_EQ(sheet->getFrameDateList("idle/").at(0).name, "idle/three");
  EXPECT_EQ(sheet->getFrameDateList("run/").at(0).name, "run/extra");
}

// Starts a journey at a chosen point of the story and taps through its talk. `player` refers to
// the singleton that the game itself updates, so the tests read the state as it stands after each
// step.
class StoryDriver : public testing::Test {
 protected:
  void startAt(int row, int chapter) {
    journey.run(
        concat(R"(state {"login": {"story_status": {"story_id": )", row, R"(, "chapter_id": )", chapter, "}}}\nstart"));
  }
  // Each wait gives a line time to be typed out, so that the tap moves the talk on. The request
  // goes out at the end of this, so a prepared answer must be set before the call.
  void finishTalk() { journey.run("wait 5s\ntap 500,300\nwait 5s\ntap 500,300\nsent StoryService.playStory\nwait 1s"); }

  drive::Journey journey;
  UserDataManager& player = UserDataManager::getInstance();
};

TEST_F(StoryDriver, TheEndOfAChapterWaitsForItsAwardsAndTheEndOfTheStoryDropsTheAnswer) {
  startAt(1010580, 2);
  Action close;
  DropList heldOut;
  // The port is wired to keep the closing action instead of showing anything, which lets the test
  // look at the game while the awards are still open.
  StoryPorts::showChapterAwards.wire([&](const DropList& award, Action onClosed) {
    heldOut = award;
    close = onClosed;
  });
  journey.run(R"(answer StoryService.playStory {"result": 0, "content": {"status": {"chapter_id": 46}, "pk_id": 1,)"
              R"( "award": {"user": {"silver": 5}}}})");
  finishTalk();
  // The answer with chapter 46 has arrived, but the player stays in chapter 2 until close() runs.
  EXPECT_EQ(player.chapterID, 2);
  // The record holds out the answer's award while it waits, and the heartbeat leaves the balances to it.
  ASSERT_EQ(heldOut.size(), 1u);
  EXPECT_EQ(heldOut[0].num, 5);
  EXPECT_TRUE(Wallet::creditsHeld());
  close();
  // With the story at its end, the rest of the answer is dropped: its silver opens no award window
  // and its pk_id no battle.
  journey.run("wait 1s\nsee text:18007\nsee-no class:CAwardShow\nsee-no class:NowPKBattleScene");
  EXPECT_EQ(player.chapterID, 46);
  EXPECT_FALSE(Wallet::creditsHeld());
}

// The answer carries both a pk_id and an award. The award is shown and the new story row taken,
// but closing the window leads to the city, not to a battle.
TEST_F(StoryDriver, APauseGivesItsAwardButOpensNoBattle) {
  startAt(1010010, 2);
  journey.run(R"(answer StoryService.playStory {"result": 0, "content": {"pk_id": 1, "award": {"user": {"silver": 5}},)"
              R"( "status": {"story_id": 1010580, "chapter_id": 2}}})");
  finishTalk();
  journey.run("see class:CAwardShow\ntap 500,700\nwait 3s\nsee-no class:NewMainLineNpcTalk\nsee class:MainCityScene3D");
  EXPECT_EQ(player.storyID, 1010580);
}

// The enemy waits at x 960 whatever the screen, at the very edge of a narrow one; walking up to it scrolls the world.
TEST_F(StoryDriver, TheEnemyStandsAtItsPlaceAndTheWalkBringsItCloser) {
  journey.run(concat(kSecondChapter, "start screen=960x640\nopen mainLine\nwait 2s"));
  std::vector<Ref<CPlayer3D>> figures;
  // Figures may lie at any depth, so the whole tree is walked, including the children of a figure
  // already found.
  const std::function<void(const Sprite&)> collect = [&](const Sprite& root) {
    for (const auto& child : root.children()) {
      if (const auto figure = child.as<CPlayer3D>()) figures.push_back(figure);
      if (child->asSprite()) collect(*child->asSprite());
    }
  };
  collect(Stage::get().gpuRoot());
  ASSERT_EQ(figures.size(), 2u);
  // Of the two figures the enemy is the one farther to the right.
  const Ref<CPlayer3D> enemy = std::ranges::max(figures, {}, [](const auto& figure) { return figure->x(); });
  EXPECT_EQ(enemy->x(), 960);

  journey.run("tap 700,420\nwait 4s\nshot story-enemy-narrow.png\nsee \"Halt!\"");
  EXPECT_LT(enemy->x(), 900);
}

// The stage scrolls as the scene does for each walking step, up to its end: the far layer, which moves on a half step
// more, is never let leave black beside it, at the design width or at a wider one, where the far layer is widened. The
// stage is laid out in the window's design width.
TEST_F(StoryDriver, TheBackdropFillsTheWindowAsTheStageScrollsToItsEnd) {
  for (const char* screen : {"1024x768", "1280x720"}) {
    SCOPED_TRACE(screen);
    drive::Journey stage;
    stage.run(concat(kSecondChapter, "start screen=", screen, "\nopen mainLine\nwait 2s"));
    const Ref<MainLine3D> root = GpuStageStart::getChild<MainLine3D>();
    ASSERT_TRUE(root);
    GpuStageBG& background = root->bg();
    const Sprite& layers = *background.asSprite();
    ASSERT_GE(layers.numChildren(), 2);
    const DisplayObject& far = *layers.children().front();
    const auto fills = [&] {
      // Measured in the root's coordinates, so that both the background's scroll and the far
      // layer's own shift count.
      const Rect shown = far.boundsIn(root.get());
      return shown.x <= 0 && shown.right() >= GameManager::windowsWidth;
    };
    constexpr int kStep = 15;
    // Scrolls until the near layer's right edge reaches the window's, which is the end of the
    // stage.
    while (background.x() + StoryBackdrop::kNearWidth > GameManager::windowsWidth) {
      background.moveBy(-kStep, 0);
      background.setBG(background.getBG() - (kStep >> 1));
      ASSERT_TRUE(fills()) << "at " << background.x();
    }
    // And back to its start.
    while (background.x() < 0) {
      background.moveBy(kStep, 0);
      // The shift rounds down, so 15 >> 1 is 7 but -15 >> 1 is -8. The far layer's own shift is 7
      // a step on the way out and 8 on the way back, a pixel more each step, so the way back needs
      // its own check.
      background.setBG(background.getBG() - (-kStep >> 1));
      ASSERT_TRUE(fills()) << "at " << background.x();
    }
  }
}

TEST_F(StoryDriver, AMarkerCarriesItsChapterAndAStoppedPlayLeavesNothingBehind) {
  startAt(1010210, 2);
  MainLineStory& story = MainLineStory::getInstance();
  std::vector<int> chapters;
  // Asks for chapter 7 while the player is in chapter 2, to show that the marker carries the
  // chapter passed in and not the player's.
  const auto playBanner = [&] {
    story.playStory(1000820, 7, MainLineStory::SceneType::MainLine,
                    [&](Ref<StoryTb> marker) { chapters.push_back(marker->chapterID); });
  };
  playBanner();
  journey.run("wait 3s");
  playBanner();
  // Stopping takes the banner down at once and its callback never comes, so the 7 in the list is
  // from the first play alone.
  story.stop();
  journey.run("see-no class:MainLinePlaceMsg\nwait 3s");
  EXPECT_EQ(chapters, std::vector{7});
}

}  // namespace
