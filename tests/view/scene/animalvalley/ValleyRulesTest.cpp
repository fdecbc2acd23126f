/*
 * Checks the valley's rules for sums, texts, places and choices through static functions and small
 * value types, without opening a scene or an alert. Literal JSON stands for the server's answers,
 * and many of its numbers come as text, which the rules must read as numbers. Pets and language
 * texts come from the sample world that the fixture provides. Most cases stand alone; the opening
 * effect is different, for it remembers the newest hill in HillOpenManager between calls, so the
 * order of its lines matters.
 */
#include <gtest/gtest.h>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/tb/pet/PetTb.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/scene/animalvalley/AnimalBtnData.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/HillMenu.h"
#include "view/scene/animalvalley/HillOpenManager.h"
#include "view/scene/animalvalley/LfBotPanel.h"
#include "view/scene/animalvalley/MovieXunShan.h"
#include "view/scene/animalvalley/alerts/AutoDiscoveryAlert.h"
#include "view/scene/animalvalley/alerts/AutoObj3.h"
#include "view/scene/animalvalley/alerts/CatchAlert.h"
#include "view/scene/animalvalley/alerts/PanelCaptureAnimalAlert.h"
#include "view/scene/animalvalley/alerts/TimeBar.h"
#include "view/scene/animalvalley/flip/AutoCaptureAlert.h"
#include "view/scene/animalvalley/flip/AutoCaptureAwardShow.h"
#include "view/scene/animalvalley/flip/FlipBack.h"
#include "view/scene/animalvalley/shop/SelectPanel.h"
#include "view/scene/animalvalley/shop/ShopPanel.h"

namespace {

class ValleyRulesTest : public SampleWorldTest {};

Value json(const std::string& text) { return *Json::parse(text); }

TEST_F(ValleyRulesTest, ABatchSumsItsDropsByKindAndId) {
  // Item 5 three times, then item 7; a soul that shares id 5 with the item is a reward of its own.
  const DropList merged = AnimalValleyScene::mergeBatchDrops(json(R"([
      {"drop": [{"type": "matter", "id": 5, "num": 1}]}, {"drop": [{"type": "matter", "id": 5, "num": "2"}]},
      {"drop": [{"type": "other", "id": 5, "num": 1}, {"type": "matter", "id": 5, "num": 4}]},
      {"drop": [{"type": "matter", "id": 7, "num": 1}]}, {}])"));
  // Rewards stand in the order they first appear. Item 5 sums to 1 + 2 + 4 = 7, and the record
  // without drops adds nothing.
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0], DropRecord("matter", 5, 7));
  EXPECT_EQ(merged[1], DropRecord("other", 5, 1));
  EXPECT_EQ(merged[2], DropRecord("matter", 7, 1));
  EXPECT_TRUE(AnimalValleyScene::mergeBatchDrops(Value()).empty());
}

TEST_F(ValleyRulesTest, TheCageBadgeAndTheDayCount) {
  EXPECT_EQ(AnimalValleyScene::cageBadgeText(0), "");
  EXPECT_EQ(AnimalValleyScene::cageBadgeText(-3), "");
  EXPECT_EQ(AnimalValleyScene::cageBadgeText(9), "9");
  // From a larger count the badge takes a fixed text of the language table in place of the digits.
  EXPECT_EQ(AnimalValleyScene::cageBadgeText(12), Lan::t(41298));
  // Padding fills up to six digits but cuts nothing off a longer number.
  EXPECT_EQ(LfBotPanel::countText(7), "000007");
  EXPECT_EQ(LfBotPanel::countText(1234567), "1234567");
}

TEST_F(ValleyRulesTest, TheOpeningEffectMarksAHillOpenedSinceALaterVisit) {
  // The lines below build on this stored 0: the first call stores 3, and the step from 3 to 4 then
  // gives the zero-based index 3.
  EXPECT_EQ(HillOpenManager::getInstance().maxHillIndex(), 0);
  EXPECT_EQ(AnimalValleyScene::openEffectIndex(3), -1) << "the first visit only learns the newest hill";
  EXPECT_EQ(AnimalValleyScene::openEffectIndex(3), -1);
  EXPECT_EQ(AnimalValleyScene::openEffectIndex(4), 3);
  EXPECT_EQ(AnimalValleyScene::openEffectIndex(4), -1) << "shown once";
  EXPECT_EQ(AnimalValleyScene::openEffectIndex(7), -1) << "a sixth hill or more has no button";
  HillOpenManager::getInstance().setMaxHillIndex(0);
  EXPECT_EQ(AnimalValleyScene::openEffectIndex(2), -1) << "a growth from a stored 0 shows none";
  EXPECT_EQ(AnimalValleyScene::openEffectIndex(0), 0) << "an empty list counts as hill 0";
}

TEST_F(ValleyRulesTest, PlacesOfTheMenuTheMarkerAndTheCards) {
  // The centres lie 80 from the origin at 30 degrees: 80 * cos 30 = 69.28 and 80 * sin 30 = 40.
  // Left with false is the point opposite to right with true.
  EXPECT_NEAR(HillMenu::buttonCentre(HillMenu::kRight, true).x, 69.28, 0.01);
  EXPECT_NEAR(HillMenu::buttonCentre(HillMenu::kRight, true).y, -40, 1e-9);
  EXPECT_NEAR(HillMenu::buttonCentre(HillMenu::kLeft, false).x, -69.28, 0.01);
  EXPECT_NEAR(HillMenu::buttonCentre(HillMenu::kLeft, false).y, 40, 1e-9);
  EXPECT_EQ(MovieXunShan::placeOf(1003), Point(770, 530));
  EXPECT_EQ(MovieXunShan::placeOf(1006), Point(220, 280));
  EXPECT_EQ(AutoCaptureAwardShow::slotX(0, 1136), 924);
  EXPECT_EQ(AutoCaptureAwardShow::slotX(19, 1136), 130);
  // One more raises the top by 55: 33 - 55 = -22.
  EXPECT_EQ(FlipBack::dropsTop(2), 33);
  EXPECT_EQ(FlipBack::dropsTop(3), -22);
  // Three cells make a row, 210 apart, and rows are 90 apart. Index 2 ends the first row at 2 *
  // 210 = 420, and index 3 begins the second.
  EXPECT_EQ(AutoObj3::cellAt(3), Point(0, 90));
  EXPECT_EQ(AutoObj3::cellAt(2), Point(420, 0));
}

TEST_F(ValleyRulesTest, TheAutomaticSearchStepAndItsBar) {
  // One hill goes through the three steps: no automatic search, one with time left, and one whose
  // time has run out.
  AnimalBtnData hill;
  hill.find_auto = 0;
  EXPECT_EQ(AutoDiscoveryAlert::stepFor(hill), 1);
  hill.find_auto = 1;
  hill.find_auto_left = 30;
  EXPECT_EQ(AutoDiscoveryAlert::stepFor(hill), 2);
  hill.find_auto_left = 0;
  EXPECT_EQ(AutoDiscoveryAlert::stepFor(hill), 3);
  // The bar shows the time passed: 1 - 900 / 3600 = 0.75. With 7200 left of 3600 this would be -1,
  // hence the lower bound of 0, and a length of 0 must not be divided by.
  EXPECT_DOUBLE_EQ(TimeBar::filled(900, 3600), 0.75);
  EXPECT_DOUBLE_EQ(TimeBar::filled(0, 3600), 1);
  EXPECT_DOUBLE_EQ(TimeBar::filled(7200, 3600), 0) << "never less than empty";
  EXPECT_DOUBLE_EQ(TimeBar::filled(10, 0), 0) << "an unknown length shows the bar empty until the end";
  EXPECT_DOUBLE_EQ(TimeBar::filled(0, 0), 1);
}

TEST_F(ValleyRulesTest, ABatchOffersWhatThePointsAllow) {
  // 1000 / 30 would pay for 33, but a batch stops at 20; 90 pays for exactly 3, and 29 is one
  // point short of the first.
  EXPECT_EQ(CatchAlert::beastsFor(1000, 30), 20);
  EXPECT_EQ(CatchAlert::beastsFor(90, 30), 3);
  EXPECT_EQ(CatchAlert::beastsFor(29, 30), 0);
  EXPECT_EQ(CatchAlert::beastsFor(1000, 0), 0) << "a need of 0 is no batch";
  EXPECT_EQ(CatchAlert::beastsFor(1000, -5), 0);
}

TEST_F(ValleyRulesTest, APetsAttributesAndTheResourceItFavours) {
  // pet_type decides which attributes get a row, so the same pet shows three, two or none as its
  // type changes below.
  PetTb pet(json(R"({"pet_type": 3, "shenfa": 28, "bone": 26, "in_force": 30, "hp": 1})"));
  const auto rows = PanelCaptureAnimalAlert::attributeRows(pet);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].heading, "getAnimal/title_power");
  EXPECT_EQ(rows[2].value, 30);
  pet.pet_type = 2;
  EXPECT_EQ(PanelCaptureAnimalAlert::attributeRows(pet).size(), 2u);
  pet.pet_type = 7;
  EXPECT_TRUE(PanelCaptureAnimalAlert::attributeRows(pet).empty());

  EXPECT_EQ(PanelCaptureAnimalAlert::favourText(""), "");
  // Without a grade after the colon the colour is a fixed one. The text takes colour and name
  // twice, so both pairs must agree.
  EXPECT_EQ(PanelCaptureAnimalAlert::favourText("3"),
            Lan::t(35011, "#9933FF", Lan::t(35017), "#9933FF", Lan::t(35017)));
  const std::string grade6 = RTools::getHTMLColor(6);
  EXPECT_EQ(PanelCaptureAnimalAlert::favourText("4:6"), Lan::t(35011, grade6, Lan::t(35018), grade6, Lan::t(35018)));
  // Kind 9 has no name and leaves it empty, while the grade still sets the colour.
  EXPECT_EQ(PanelCaptureAnimalAlert::favourText("9:2"),
            Lan::t(35011, RTools::getHTMLColor(2), "", RTools::getHTMLColor(2), ""));
}

TEST_F(ValleyRulesTest, TheBagSortsByPositionAndSendsThePicksInTheirOrder) {
  // Kinds 3, 1, an unknown one and 2 of the sample suit the positions 3, 1, 0 and 2.
  const auto entries = AutoCaptureAlert::entries(json(R"({"pet_ids": [3, 1, 999, 2]})"));
  std::vector<int> positions, indices;
  for (const auto& entry : entries) {
    positions.push_back(entry.position);
    indices.push_back(entry.index);
  }
  // An entry's index is its place in the answer, kept through the sort: the unknown 999 stood at 2
  // and comes first with position 0, and kind 3 stood at 0 and comes last.
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(indices, (std::vector<int>{2, 1, 3, 0}));

  AutoCaptureAlert::Selection picks;
  picks.allowance = 3;
  for (const int index : {4, 0, 2}) EXPECT_TRUE(picks.toggle(index));
  EXPECT_EQ(picks.sent(), "4,0,2");
  // A refused pick returns false and changes nothing. Taking 0 back works even with the allowance
  // used up, and the remaining picks keep their order.
  EXPECT_FALSE(picks.toggle(5)) << "no place left";
  EXPECT_TRUE(picks.toggle(0));
  EXPECT_EQ(picks.sent(), "4,2");
  // A selection whose allowance was never set takes no pick at all.
  AutoCaptureAlert::Selection none;
  EXPECT_FALSE(none.toggle(1));
  EXPECT_EQ(none.sent(), "");
}

TEST_F(ValleyRulesTest, TheStoreCountsExchangesAndPickedGifts) {
  const Value store = json(R"({"store": [{"have_to_buy": 0}, {"have_to_buy": "0"}, {"have_to_buy": 1}, {}]})");
  // The number 0, the text "0" and the missing key count; the 1 does not.
  EXPECT_EQ(ShopPanel::exchangedCount(store), 3) << "a good without the key counts as exchanged";
  // Adds up the amounts, 3 + 4, and does not count the two entries.
  EXPECT_EQ(SelectPanel::pickedTotal({json(R"({"own_num": 3})"), json(R"({"own_num": "4"})")}), 7);
  EXPECT_EQ(SelectPanel::pickedTotal({}), 0);
}

}  // namespace
