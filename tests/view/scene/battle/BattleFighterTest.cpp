#include <QImage>

#include "core/ConfigManager.h"
#include "gpu/figure/LoadPet3D.h"
#include "gpu/text/CText3D.h"
#include "model/battle/InfoPKBattleData.h"
#include "model/battle/PetInfo.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/BattleReports.h"
#include "support/DisplayTest.h"
#include "support/TestStore.h"
#include "view/scene/battle/PKManager.h"
#include "view/scene/battle/fighter/Pet.h"
#include "view/scene/battle/fighter/PlayMC.h"
#include "view/scene/battle/fighter/Player.h"
#include "view/scene/battle/fighter/PlayerLoad.h"
#include "view/scene/battle/stage/SkillMove.h"
#include "view/scene/battle/stage/TextureList.h"
#include "view/scene/battle/stage/Utils.h"

class BattleFighter : public DisplayTest {
 protected:
  // The battle's words and banners are drawn once and reused until the battle ends: a word drawn in one test before
  // its atlas was loaded would show empty in the next.
  ~BattleFighter() override { Utils::disposePlay(); }

  void load(const std::vector<std::string>& names) {
    loader->clearUpIconID(names);
    loader->load();
    Loop::advance(2s);
  }

  Ref<Player> fighter(bool isLeft, double x, Ref<PlayerLoadValue> animations = nullptr) {
    if (!animations) load({"1001"});
    const auto sprite = screen->addAt<Player>({x, 0}, isLeft, shadows);
    sprite->update(animations ? animations : loader->getTextureAtlas("1001"));
    return sprite;
  }

  void loadAtlases() {
    const InfoPKBattleData report(reports::report(reports::bout()));
    TextureList::load(*screen, report, [this] { TextureList::loadFighting(*screen, [] {}); });
  }

  int loads = 0;
  Ref<PlayerLoad> loader = screen->keep(make<PlayerLoad>([this] { ++loads; }));
  Ref<Sprite> shadows = screen->add<Sprite>();
};

TEST_F(BattleFighter, TheHitFrameFollowsTheSpeed) {
  for (const auto [fast, expected] : {std::pair(false, 12), std::pair(true, 6)}) {
    PKManager::isFast = fast;
    const auto movie = screen->add<PlayMC>();
    bool hit = false;
    screen->listen(movie, Events::kChange, [&] { hit = true; });
    movie->playAndDrop(PlayMC::Frames(8, make<Texture>(2, 2)), 5);
    int count = 0;
    Handle counter = screen->onFrame([&] { count += !hit; });
    Loop::advance(1s);
    counter.cancel();
    EXPECT_EQ(count + 1, expected);
    EXPECT_FALSE(movie->parent());
  }
}

TEST_F(BattleFighter, ABlowLandsOnceWhateverTheArchiveLacks) {
  load({"1001"});
  const auto sound = loader->getTextureAtlas("1001");
  const auto lateHit = make<PlayerLoadValue>(*sound);
  lateHit->attack_p["skill_1"] = 99;
  for (const auto& animations : {sound, lateHit, make<PlayerLoadValue>("empty")}) {
    const auto sprite = fighter(true, 800, animations);
    int landed = 0;
    for (int blow = 1; blow <= 2; ++blow) {
      sprite->attack(Player::Motion::Skill, [&] { ++landed; });
      Loop::advance(1s);
      EXPECT_EQ(landed, blow);
    }
  }
}

TEST_F(BattleFighter, IsPushedBackButNotOffTheStage) {
  const struct {
    bool isLeft;
    double from;
    HurtType type;
    double amount, to;
  } cases[] = {{true, 500, HurtType::Critical, 9, 400}, {true, 230, HurtType::Hit, 9, 150},
               {false, 1790, HurtType::Parry, 0, 1850}, {false, 1200, HurtType::Dodge, 0, 1250},
               {true, 500, HurtType::Hit, 0, 500},      {true, 500, HurtType::Hit, -9, 500}};
  for (const auto& [isLeft, from, type, amount, to] : cases) {
    const auto sprite = fighter(isLeft, from);
    sprite->hurt(amount, type, true);
    Loop::advance(400ms);
    EXPECT_EQ(shadows->numChildren() > 0, type == HurtType::Dodge);
    Loop::advance(1s);
    EXPECT_EQ(sprite->position(), Point(to, 160));
    EXPECT_EQ(shadows->numChildren(), 0);
  }
}

TEST_F(BattleFighter, ARunEndsWithTheBoutOrAFinalPose) {
  const auto sprite = fighter(true, 800);
  int arrivals = 0;
  const auto interruptedRun = [&](const Action& interrupt) {
    sprite->gotoMove(sprite->x() + 150, [&] { ++arrivals; });
    frames(2);
    interrupt();
    Loop::advance(1s);
  };
  interruptedRun([] {});
  EXPECT_EQ(sprite->x(), 950);
  interruptedRun([&] { sprite->update(loader->getTextureAtlas("1001")); });
  interruptedRun([&] { sprite->play(Player::Motion::Die); });
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(sprite->motion(), Player::Motion::Die);
}

TEST_F(BattleFighter, TheLoaderKeepsWhoStaysAndFallsBack) {
  load({"1001", "1002"});
  const auto kept = loader->getTextureAtlas("1001");
  load({"1001", "no such figure"});
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(loader->getTextureAtlas("1001"), kept);
  EXPECT_FALSE(loader->getTextureAtlas("1002"));
  EXPECT_FALSE(loader->getTextureAtlas("no such figure")->getTypeTextures("idle").empty());
}

// A bout begins once its own fighters are read; the next bout's are read once it asks, while it plays.
TEST_F(BattleFighter, TheLoaderCallsBackOnceTheSetsWantedFirstAreRead) {
  loader->clearUpIconID({"1002", "1001"});
  loader->load(false, {"1001"});
  for (int waited = 0; loads == 0; waited += 10) {
    ASSERT_LT(waited, 2000);
    Loop::advance(10ms);
  }
  // The bout's own fighter can stand; its blows wait for the fighting.
  const Ref<PlayerLoadValue> own = loader->getTextureAtlas("1001");
  EXPECT_TRUE(own->standing && !own->isOK);
  EXPECT_FALSE(own->getTypeTextures("idle").empty());
  EXPECT_TRUE(own->getTypeTextures("attack_1").empty());
  Loop::advance(2s);
  EXPECT_FALSE(own->isOK);
  EXPECT_FALSE(loader->getTextureAtlas("1002")->standing) << "read before the bout asked";
  bool whole = false;
  loader->readTheRest([&] { whole = true; });
  Loop::advance(10ms);
  EXPECT_TRUE(whole && own->isOK && !own->getTypeTextures("attack_1").empty());
  EXPECT_FALSE(loader->getTextureAtlas("1002")->isOK);
  Loop::advance(2s);
  EXPECT_TRUE(loader->getTextureAtlas("1002")->isOK);
  EXPECT_EQ(loads, 1);
  loader->load();
  EXPECT_EQ(loads, 2);  // Nothing is missing: at once.
}

// Once its texture is filled a page holds no pixels; they come back from the archive for whatever reads them.
TEST_F(BattleFighter, APageLetGoForItsTextureIsReadAgainFromItsArchive) {
  load({"1001"});
  const Ref<BitmapData> page = loader->getTextureAtlas("1001")->pages.at(0)->sheet()->bitmapData();
  const Ref<BitmapData> decoded = page->clone();
  ASSERT_FALSE(decoded->opaqueBounds().isEmpty());
  page->releasePixels();
  EXPECT_EQ(page->image(), decoded->image());

  TestStore store;
  store.add("assets/images/battle/pkNpc/1001.z", {1, 2, 3, 4, 5});
  store.open();
  page->releasePixels();
  EXPECT_TRUE(page->opaqueBounds().isEmpty());  // Nothing to read them from: they come back clear.
}

TEST_F(BattleFighter, UnreadableArchivesHoldNothingUp) {
  const auto skill = getTb<SkillTb>(100401);
  const auto effects = screen->add<SkillMove>();
  TestStore store;
  store.add("assets/images/battle/pkNpc/1.z", {1, 2, 3, 4, 5});
  store.open();
  load({"1", "2"});
  effects->update({skill, nullptr}, {});
  bool ready = false;
  effects->decode([&] { ready = true; });
  Loop::advance(1s);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(effects->isOk() && ready);
  EXPECT_EQ(std::exchange(missingAssets, {}).size(), 2u);
}

TEST_F(BattleFighter, SkillEffectsLastWhileNeededAndWanted) {
  const auto first = getTb<SkillTb>(100401), second = getTb<SkillTb>(100501);
  const auto sameEffect = getTb<SkillTb>(100402);  // Another level, which shows the same effect.
  const auto effects = screen->add<SkillMove>();
  // The files are read at once, the pictures decoded only once the fighting asks, the bout's own before it goes on.
  effects->update({first, sameEffect}, {first, second});
  EXPECT_FALSE(effects->isRead());
  Loop::advance(1s);
  EXPECT_TRUE(effects->isRead() && !effects->isOk());
  int ready = 0;
  effects->decode([&] { ++ready; });
  EXPECT_EQ(ready, 0);
  Loop::advance(1s);
  EXPECT_TRUE(effects->isOk() && effects->isSkillMC(first->id) && effects->isSkillMC(sameEffect->id));
  EXPECT_EQ(ready, 1);
  effects->update({}, {second});
  EXPECT_TRUE(effects->isOk() && effects->isSkillMC(second->id) && !effects->isSkillMC(first->id));

  // A later bout's effect is kept, but read only after the bout's own; the bout need not wait for it.
  effects->update({second}, {}, {first, second});
  EXPECT_TRUE(effects->isOk());
  effects->decode([&] { ++ready; });
  EXPECT_EQ(ready, 2);
  Loop::advance(1s);
  EXPECT_TRUE(effects->isOk() && effects->isSkillMC(first->id) && effects->isSkillMC(second->id));

  effects->update({first}, {}, {second});
  EXPECT_TRUE(effects->isOk() && effects->isSkillMC(first->id) && effects->isSkillMC(second->id));

  // A bout left before its reads end calls nothing back.
  effects->update({}, {});
  effects->update({first}, {});
  effects->decode([&] { ++ready; });
  effects->update({first}, {});
  Loop::advance(1s);
  EXPECT_EQ(ready, 2);
  EXPECT_FALSE(effects->isOk());

  ConfigManager::isSkillMC = false;
  effects->update({first}, {});
  ConfigManager::isSkillMC = true;
  EXPECT_TRUE(effects->isOk() && !effects->isSkillMC(first->id));
}

TEST_F(BattleFighter, APetFollowsWandersAndShowsItsNameAsText) {
  const auto record = make<PetInfo>(RTools::josn("{pet_id: 1, pet_color: 4, pet_name: '<b>Rex'}"));
  const auto owner = screen->addAt<Sprite>({500, 0});
  ConfigManager::areaLan = kAreaChina;
  const auto sheet = screen->keep(make<LoadPet3D>(record->Tb->pet_action));
  sheet->load();
  const auto pet = screen->addAt<Pet>({690, 0}, record, false, sheet);
  pet->follow(owner, 200);
  const auto label = pet->children().back().as<CText3D>();
  EXPECT_TRUE(contains(label->htmlText(), "&lt;b&gt;Rex<br>("));
  ConfigManager::areaLan = kAreaVietnam;
  pet->update(record);
  EXPECT_FALSE(contains(label->htmlText(), "("));

  finishLoads();
  owner->setX(1100);
  frames(40);
  EXPECT_NEAR(pet->x(), 1100, 116);
  frames(90);
  EXPECT_NEAR(pet->x(), 1250, 66);
}

// The guard, the gathering before special buffs and a pet's potential are large sheets that many battles never show.
TEST_F(BattleFighter, OnlyTheEffectsThatAReportShowsAreLoaded) {
  using namespace reports;
  struct Case {
    const char* battle;
    Value report;
    std::string_view shown;
  };
  const Case cases[] = {
      {"plain", report(bout(group(0, action(-1)))), ""},
      {"a guard", report(bout(group(0, action(-1, "", ", yuanhu: 1")))), TextureList::kGuard},
      {"special buffs", report(bout() + "," + bout("", "id: 2, special_buff: 1")), TextureList::kGathering},
      {"a pet's potential", report(bout(), "version: 2, pet: [[], [null, {pet_id: 1, extra_hp: 30}]]"),
       TextureList::kPetPotential},
      {"a pet without", report(bout(), "version: 2, pet: [[null, {pet_id: 1}], []]"), ""},
  };
  for (const Case& one : cases) {
    const InfoPKBattleData battle(one.report);
    for (const std::string_view key : {TextureList::kGuard, TextureList::kGathering, TextureList::kPetPotential}) {
      EXPECT_EQ(TextureList::isShown(key, battle), key == one.shown) << one.battle << ": " << key;
    }
    EXPECT_TRUE(TextureList::isShown(TextureList::kUi, battle) && TextureList::isShown(TextureList::kHit, battle));
  }
  // The blows' effects wait for the fighting, and are read once a play.
  const InfoPKBattleData plain(cases[0].report);
  TextureList::load(*screen, plain, [] {});
  finishLoads();
  EXPECT_FALSE(TextureList::frames(TextureList::kUi).empty());
  EXPECT_TRUE(TextureList::frames(TextureList::kHit).empty());
  int read = 0;
  TextureList::loadFighting(*screen, [&] { ++read; });
  TextureList::loadFighting(*screen, [&] { ++read; });
  EXPECT_EQ(read, 0);
  finishLoads();
  EXPECT_EQ(read, 2);
  TextureList::loadFighting(*screen, [&] { ++read; });
  EXPECT_EQ(read, 3);
  EXPECT_FALSE(TextureList::frames(TextureList::kHit).empty());
  EXPECT_TRUE(TextureList::frames(TextureList::kGuard).empty());
  TextureList::clear();
}

TEST_F(BattleFighter, HurtNumbersInFlightTogetherNeverCross) {
  loadAtlases();
  finishLoads();
  const auto sprite = fighter(false, 1200);
  const int before = screen->numChildren();
  const auto numbers = [&] {
    std::vector<Rect> boxes;
    for (int i = before; i < screen->numChildren(); ++i) boxes.push_back(screen->childAt(i)->bounds());
    return boxes;
  };
  int crossings = 0;
  const auto expectApart = [&](Duration span) {
    for (Duration passed{}; passed < span; passed += 20ms) {
      const std::vector<Rect> boxes = numbers();
      for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) crossings += boxes[a].intersects(boxes[b]);
      }
      Loop::advance(20ms);
    }
  };

  // Blows 300 ms apart, as a hurt step follows the last, and a heal that comes in among them.
  for (const double amount : {3143.0, 512.0, -77.0, 9.0, 60.0, 1.0}) {
    sprite->hurt(amount, HurtType::Hit, false);
    expectApart(300ms);
  }
  expectApart(1.5s);
  EXPECT_EQ(crossings, 0);
  EXPECT_TRUE(numbers().empty());

  // Alone, a number keeps its place: its top at the fighter's height plus 100.
  sprite->hurt(42, HurtType::Silent, false);
  ASSERT_EQ(numbers().size(), 1u);
  EXPECT_EQ(screen->childAt(before)->y(), sprite->y() + 100);
  EXPECT_GT(screen->childAt(before)->height(), 0);
  TextureList::clear();
}

TEST_F(BattleFighter, SpecialWordsStayOnTheScreenWhileTheLayerPans) {
  loadAtlases();
  finishLoads();
  const auto layer = screen->add<Sprite>();
  const double screenRight = Stage::get().stageWidth();
  const auto word = [&] { return layer->childAt(layer->numChildren() - 1); };
  const auto globalLeft = [&] { return word()->localToGlobal().x; };
  const auto globalRight = [&] { return word()->localToGlobal({word()->width(), 0}).x; };

  // Away from the edges the word keeps its place.
  Utils::specialsEffect(*layer, HurtType::Dodge, {100, 50});
  EXPECT_EQ(word()->position(), Point(100, 50));

  // Near the right edge it slides in, and stays in as the layer pans on under it.
  Utils::specialsEffect(*layer, HurtType::Critical, {screenRight - 20, 50});
  ASSERT_GT(word()->width(), 20);
  EXPECT_NEAR(globalRight(), screenRight, 0.01);
  EXPECT_EQ(word()->y(), 50);
  layer->setX(150);
  Loop::advance(100ms);
  EXPECT_NEAR(globalRight(), screenRight, 0.01);

  // And so at the left edge.
  layer->setX(-400);
  Utils::specialsEffect(*layer, HurtType::Parry, {300, 50});
  EXPECT_NEAR(globalLeft(), 0, 0.01);
  layer->setX(-600);
  Loop::advance(100ms);
  EXPECT_NEAR(globalLeft(), 0, 0.01);
  TextureList::clear();
}

TEST_F(BattleFighter, SkillBannersOutliveTheFloatersOfTheirBout) {
  loadAtlases();
  finishLoads();
  const auto skill = getTb<SkillTb>(100401), later = getTb<SkillTb>(100501);
  const auto floaters = screen->add<Sprite>();
  const auto bannerShown = [&](int skillId) {
    while (floaters->numChildren() > 0) floaters->childAt(0)->removeFromParent();  // As when it has faded.
    Utils::showSkillName(*floaters, skillId, true, {}, false);
    if (floaters->numChildren() != 1) return false;
    const auto wrapper = floaters->childAt(0).as<Sprite>();
    return wrapper->numChildren() == 1 && wrapper->childAt(0).as<Sprite>()->numChildren() == 3;
  };
  const auto nextBout = [&] {
    Utils::dispose();
    floaters->discardChildren();
  };

  Utils::registerSkill(skill);
  Utils::prepareSkill(*later);
  const int drawn = BitmapData::liveCount();
  EXPECT_TRUE(bannerShown(skill->id));
  EXPECT_FALSE(bannerShown(later->id));  // Drawn, but not this bout's.
  Utils::showSkillName(*floaters, skill->id, true, {}, false);
  nextBout();                            // Before the banner has faded.
  EXPECT_FALSE(bannerShown(skill->id));  // Each bout registers its own.
  Utils::registerSkill(skill);
  Utils::registerSkill(later);
  EXPECT_TRUE(bannerShown(skill->id));
  EXPECT_TRUE(bannerShown(later->id));
  EXPECT_EQ(BitmapData::liveCount(), drawn);  // Neither was drawn again.

  // One that went with its floater all the same is drawn anew.
  floaters->discardChildren();
  Utils::showSkillName(*floaters, skill->id, true, {}, false);
  floaters->discardChildren();
  nextBout();
  Utils::registerSkill(skill);
  EXPECT_TRUE(bannerShown(skill->id));
  Utils::disposePlay();
  TextureList::clear();
}
