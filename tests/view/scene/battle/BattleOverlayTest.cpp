/*
 * Checks the battle's overlays at two levels. The rules tests hand small parsed records straight
 * to the functions for life layers, grades and quick awards. The BattleOverlay tests drive a
 * started game with scripted steps, then look at the display tree, the requests sent, the player's
 * silver and what the quick fight handed back. The scene, the quick fight and the user data are
 * reached through getInstance(), so a later step in a test sees what an earlier one left there.
 */
#include <gtest/gtest.h>

#include "core/rtools/Values.h"
#include "drive/Journey.h"
#include "model/UserDataManager.h"
#include "model/battle/InfoPKBattleData.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/digits/RBmpNum.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/hud/BattleUI.h"
#include "view/scene/battle/hud/BuffBox.h"
#include "view/scene/battle/hud/HPShow.h"
#include "view/scene/battle/hud/QiGauge.h"
#include "view/scene/battle/hud/SkillBox.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/battle/result/InfoShow.h"
#include "view/scene/battle/result/PkTextField.h"
#include "view/scene/battle/result/ResultRules.h"

namespace {

// Takes the loose notation used below, with bare keys and single quotes, which strict JSON
// forbids.
Value json(std::string_view text) { return RTools::josn(text); }

// Searches depth first and lists a match before the matches inside it, so at(0) and at(side) go by
// display order. The root itself is not tested.
template <class T>
std::vector<Ref<T>> findAll(const Sprite& root) {
  std::vector<Ref<T>> found;
  for (const auto& child : root.children()) {
    if (const auto match = child.as<T>()) found.push_back(match);
    if (child->asSprite()) std::ranges::copy(findAll<T>(*child->asSprite()), std::back_inserter(found));
  }
  return found;
}

}  // namespace

TEST(BattleOverlayRules, LifeIsCutIntoLayers) {
  const struct {
    double maxHp;
    int extra;
    double hp;
    int layer, percentage;
  } cases[] = {{1000, 0, 400, 0, 40},     {1000, 0, 1000, 0, 100},  {1000, 0, 1001, 1, 0}, {1500, 500, 1500, 1, 50},
               {1200, 1000, 1200, 2, 99}, {1200, 1000, 300, 0, 74}, {0, 0, 0, 0, 0}};
  // With 500 extra in 1500 a layer holds 1000, so full life is layer 1 at 50 percent. Exactly 1000
  // still fills layer 0, and 1001 opens layer 1. The cast drops the fraction, which is why that
  // one point reads as 0.
  for (const auto& c : cases) {
    const auto level = HpLayers(c.maxHp, c.extra).levelOf(c.hp);
    EXPECT_EQ(std::pair(level.layer, int(level.percentage)), std::pair(c.layer, c.percentage)) << c.hp;
  }
  EXPECT_EQ(HpLayers(1500, 500).hpAtEntry(1200), 1000);
  EXPECT_EQ(HpLayers(1500, 500).hpAtEntry(900), 400);
}

TEST(BattleOverlayRules, TheGradeGoesByTheWinnersLife) {
  const struct {
    int winner, draw, left, right;
    std::string grade;
  } cases[] = {{0, 1, 90, 0, "pj"}, {0, 0, 29, 0, "xx"}, {0, 0, 30, 0, "sl"}, {0, 0, 60, 0, "ds"},
               {1, 0, 0, 10, "xb"}, {1, 0, 0, 59, "bb"}, {1, 0, 0, 90, "cb"}};
  // The winner's side picks which balance counts, and the grade changes at a third and at two
  // thirds of the 90: 29 is "xx", 30 "sl" and 60 "ds". A draw comes first, even with full life.
  for (const auto& c : cases) {
    const Value result =
        json(concat("{who_win: ", c.winner, ", is_draw: ", c.draw, ", hp: [{hp_all: 90, hp_balance: ", c.left,
                    "}, {hp_all: 90, hp_balance: ", c.right, "}]}"));
    EXPECT_EQ(gradeImage(InfoBattleResult(result)), "battle_result_" + c.grade);
  }
}

TEST(BattleOverlayRules, AQuickAwardKeepsItsOrderAndNeedsItsUserPart) {
  // Silver and experience become user drops ahead of the listed ones, and the points give no drop.
  EXPECT_EQ(MiniPK::pkawardToDrop(
                json("{user: {silver: 300, point: 4, exp: '120'}, drop: [{type: 'matter', id: 5, num: 2}]}")),
            DropList({{"user", 31, 300}, {"user", 20, 120}, {"matter", 5, 2}}));
  EXPECT_TRUE(MiniPK::pkawardToDrop(json("{drop: [{type: 'matter', id: 5, num: 2}]}")).empty());
}

// The sample's fight 77 as one that the player fought: a report pays only for a fight of his own.
constexpr const char* kFought = R"(state {"fought": {"77": 1}})";

// GoogleTest builds a new fixture for each test, so each has its own journey, started in the
// constructor, and an empty list of hand-overs.
class BattleOverlay : public testing::Test {
 protected:
  BattleOverlay() { run("start"); }
  void run(const std::string& steps) { journey.run(steps); }
  void openBattle(const std::string& data) { run("open pk " + data + "\nwait 2s"); }
  void skip() { run("tap image:btn_end_up\nwait 2s"); }
  // Each hand-over is appended, so the size of taken tells how often the callback ran and the
  // index which call it was.
  void showQuick(const std::string& data, QuickBattleOptions options) {
    MiniPK::getInstance().show(json(data), [this](const Value& given) { taken.push_back(given); }, std::move(options));
  }

  static NowPKBattleScene& scene() { return NowPKBattleScene::getInstance(); }
  static double silver() { return UserDataManager::getInstance().getSingle(UserDataManager::TYPE_SILVER); }

  drive::Journey journey;
  std::vector<Value> taken;
};

TEST_F(BattleOverlay, ResourcesAreCreditedOnlyOnTheFirstPlay) {
  run(kFought);
  openBattle(R"({"pkID": 77})");
  // Read after opening and before the skip, so the 3200 must come with the result. The replay
  // shows the same 3200 but leaves the balance alone.
  const double before = silver();
  skip();
  EXPECT_EQ(silver(), before + 3200);
  run("tap image:btn_replay_up\nwait 2s");
  skip();
  run("see \"3200\"");
  EXPECT_EQ(silver(), before + 3200);

  openBattle(R"({"pkID": 77, "showAddAward": "not_showAddAward"})");
  const double untouched = silver();
  skip();
  run("see class:InfoShow\nsee image:胜利框九宫格");
  EXPECT_EQ(silver(), untouched);
}

TEST_F(BattleOverlay, StatisticsCompareWideTotalsAndFollowTheOtherSidesChoice) {
  openBattle(R"({"pkID": 9002})");
  // A reference into the live battle, changed before skip() brings up the result that shows these
  // figures. 5e9 does not fit in 32 bits and has to appear as "5B".
  InfoLoadData& head = scene().battleInfo()->loadData;
  auto& sides = head.pk_statistics;
  sides[0].power_total = 5e9;
  sides[1].power_total = 1e9;
  sides[0].dizi[0].user_power = 900;
  sides[0].dizi[1].user_power = 100;
  sides[1].dizi[0].user_power = 500;
  head.getNpcData(sides[0].dizi[0].id, 0)->name = "<b>Li</b>";
  skip();
  run("see \"<b>Li</b>\"\nsee \" (rounds: 1)\"");

  // Throws when no field starts with the text, so that a missing figure fails the test instead of
  // passing as one that is not green.
  const auto isGreen = [](int side, const std::string& start) {
    for (const auto& field : findAll<PkTextField>(*findAll<InfoShow>(scene()).at(side))) {
      if (field->text().starts_with(start)) return contains(field->html(), "#5db10a");
    }
    throw std::runtime_error("no figure " + start);
  };
  EXPECT_TRUE(isGreen(0, "5B"));
  EXPECT_FALSE(isGreen(1, "1B"));
  EXPECT_FALSE(isGreen(1, "500"));
  // Before the tap 500 is held against 900 and is not green; after it, against 100, it is.
  run("tap \"LV:96\"");
  EXPECT_TRUE(isGreen(1, "500"));
  EXPECT_FALSE(isGreen(0, "100"));
}

TEST_F(BattleOverlay, TheDisplayMovesStepByStep) {
  openBattle(R"({"pkID": 77})");
  skip();  // Nothing else drives the display from here on.
  BattleUI& hud = scene().battleUI();

  hud.round(0);
  std::string counts;
  // The text is read before each update, so the first 30 is the starting value; the number falls
  // once in two updates.
  for (int i = 0; i < 4; ++i, hud.updateRoundNum()) counts += findAll<RBmpNum>(hud).at(0)->text() + " ";
  EXPECT_EQ(counts, "30 30 29 29 ");

  scene().battleInfo()->loadData.npcList.front()->specialBuff.clear();
  const auto buff = [](int id) { return InfoBuffData(Value::object({{"id", id}, {"num", 1}}), "hp"); };
  hud.showBuff({buff(1), buff(2)}, {});
  const auto shown = findAll<BuffBox>(hud).size();
  // Two buffs with the same id share a box, hence one box fewer than for two different ids.
  hud.showBuff({buff(1), buff(1)}, {});
  EXPECT_EQ(findAll<BuffBox>(hud).size(), shown - 1);

  InfoNPCData fighter(json("{extra_hp: 500}"));
  fighter.maxHp = 1500;
  // Layers hold 1000 here, so falling from 1400 to 700 crosses from the upper layer into the
  // lower. The front picture is still blue after 100 ms and has changed by 600 ms.
  fighter.hp = 1400;
  const auto bar = scene().add<HPShow>(scene());
  const auto front = bar->childAt(1);
  bar->update(fighter);
  bar->setHP(700);
  run("wait 100ms");
  EXPECT_TRUE(front->imageName().ends_with("bmp_hp_bmp_blue"));
  run("wait 500ms");
  EXPECT_TRUE(front->imageName().ends_with("bmp_hp_bmp"));
  EXPECT_EQ(front->mask()->x(), -2);

  const auto gauge = findAll<QiGauge>(hud).at(0);
  gauge->setTotalgas(16);
  gauge->setCurrentgas(10);
  const BitmapData& drawn = *gauge->childAt(0).as<Bitmap>()->bitmapData();
  const BitmapData& strip = *scene().getD("battle_qitiao_bmp");
  // The filled part ends between columns 53 and 54: up to there pixels come from nine rows further
  // down the strip, after it from the same row. Column 92 lies past the total of 16 and stays
  // clear.
  EXPECT_EQ(drawn.pixel(53, 4), strip.pixel(53, 13));
  EXPECT_EQ(drawn.pixel(54, 4), strip.pixel(54, 4));
  EXPECT_EQ(drawn.pixel(92, 4), 0u);

  const auto box = findAll<SkillBox>(hud).at(0);
  const Point home = box->position();
  // The second call comes while the first move may still be running. The box must end 80 above its
  // home, not 160, and then return.
  for (const char* time : {"wait 200ms", "wait 1s"}) {
    hud.showSkill(true, box->id());
    run(time);
  }
  EXPECT_EQ(box->position(), home - Point(0, 80));
  run("wait 700ms");
  EXPECT_EQ(box->position(), home);
}

TEST_F(BattleOverlay, AQuickFightLoopsUntilItsReportComesAndHandsTheAwardOver) {
  run(kFought);
  // Four refusals are fewer than the six that make a fight give up in
  // AQuickFightNeverBlocksTheScreenForGood, so this one still gets its report.
  for (int i = 0; i < 4; ++i) run(R"(answer WorldBossService.getReport {"result": 1, "error_msg": "busy"})");
  showQuick("{pkID: 77, type: 'worldbossScene'}", {.isPktype = MiniPK::kWorldBoss});
  run("wait 1s\nshot quick_fight.png\nwait 2500ms\nsee-no image:btn_show_\nwait 3s\nshot quick_won.png");
  run("sent WorldBossService.getReport [$uid, \"77\"]");
  // Taken once the fight is won, so the silver is shown to come with the tap on the award button.
  const double before = silver();
  run("tap image:btn_award_\nwait 1s\nsee class:CAwardShow\nsee-no class:MiniPK\nshot quick_award.png");
  EXPECT_EQ(silver(), before + 3200);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_TRUE(taken[0]["isWin"].toBool());
  EXPECT_TRUE(taken[0]["pkData"].has("battle_data"));

  showQuick("{pkID: 77}", {});
  MiniPK::getInstance().btn2Click();
  EXPECT_EQ(taken.at(1)["isWin"], Value(false));  // Not the earlier battle's outcome.
}

TEST_F(BattleOverlay, AQuickFightOpensInFullWithoutASecondRequest) {
  showQuick("{pkID: 9002, type: 'yunbiao'}", {.isPktype = MiniPK::kEscort});
  // This type asks getBjReport. Opening in full must reuse that report, so no getReport goes out,
  // and nothing is handed over because the fight was not closed.
  run("wait 4s\nsent BattleReportService.getBjReport [\"9002\"]\nsee image:lost\nsee image:btn_close_\nshot "
      "quick_lost.png");
  run("tap image:btn_show_\nwait 3s\nsee class:BattleUI\nsee-no class:MiniPK\nsent-no BattleReportService.getReport");
  EXPECT_TRUE(taken.empty());
}

TEST_F(BattleOverlay, AQuickFightMaySkipItsShowOrItsRequest) {
  run(R"(answer BattleReportService.getReport {"result": 0, "content": {"result": {"who_win": 0}, "zhixian": {"step": 3}, "award2": {"levelup": 1}, "award": {"user": {"exp": 5}}}})");
  // Without a show neither window appears, yet the callback gets the report's content and the
  // scene keeps award2 in awardHotel.
  showQuick("{pkID: 5}", {.isShowAward = false, .isQuick = true});
  run("wait 500ms\nsee-no class:MiniPK\nsee-no class:CAwardShow\nsent BattleReportService.getReport");
  EXPECT_EQ(taken.at(0)["zhixian"]["step"].toInt(), 3);
  EXPECT_TRUE(scene().awardHotel.has("levelup"));

  // Without a request the outcome comes from the data itself: isWin 1 is handed over as true, with
  // null for the report.
  showQuick("{isWin: 1}", {.isData = false});
  run("wait 4s\ntap image:btn_close_1\nsent-no BattleReportService.getReport");
  EXPECT_EQ(taken.at(1), json("{isWin: true, pkData: null}"));
}

TEST_F(BattleOverlay, AQuickFightNeverBlocksTheScreenForGood) {
  // Six refusals use up the tries: the message is still absent at 4.8 s, is there at 5.5 s, and
  // the window is gone a second later.
  for (int i = 0; i < 6; ++i) run(R"(answer BattleReportService.getReport {"result": 1, "error_msg": "busy"})");
  showQuick("{pkID: 77}", {});
  run("wait 4800ms\nsee-no text:8003\nwait 700ms\nsee text:8003\nwait 1s\nsee-no class:MiniPK");

  run("fail BattleReportService.getReport drop");
  showQuick("{pkID: 77}", {});
  run("wait 300ms\nsee class:MiniPK\nwait 2s\nsee-no class:MiniPK");
  // Neither failed fight calls back, so a caller hears nothing rather than a loss.
  EXPECT_TRUE(taken.empty());
}
