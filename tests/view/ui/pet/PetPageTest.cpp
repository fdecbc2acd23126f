/*
 * Checks the pet page's model, InfoPetManager, and the pure rules beside it. A page is loaded once
 * through setPage; the model then keeps the line-up, the other pets and the current position,
 * disciple and pet, and raises an event when one of these changes. The fixture records the event
 * names in order, because their order is part of what is tested. PetRules and the soul ring's
 * functions need no model and are tested on numbers.
 */
#include <gtest/gtest.h>

#include "model/disciple/InfoDiziNpc.h"
#include "model/pet/InfoPet.h"
#include "platform/data/Json.h"
#include "support/SampleWorldTest.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/data/PetRules.h"
#include "view/ui/pet/soul/PetSoulTypeBox.h"

namespace {

// Ember Fox suits position 1, Stone Tortoise 2, Snow Crane 3 (sample/world's kinds 1 to 3).
Value pet(int id, int kind, int position) {
  // The grade is the same for every pet made here; position 0 means outside the line-up.
  return Value::object({{"id", id}, {"pet_id", kind}, {"pet_position", position}, {"pet_color", 2}});
}

class PetPageTest : public SampleWorldTest {
 protected:
  // Listening starts before the page is set, so an event raised by setPage would be recorded too.
  void load(const Value& page) {
    for (const auto& type :
         {InfoPetManager::EVENT_CHANGE_POSITION, InfoPetManager::EVENT_CHANGE_NPC, InfoPetManager::EVENT_CHANGE_PET}) {
      // The name is copied into the listener, which outlives the loop variable.
      model->listen(*model, type, [this, name = std::string(type.name)] { events.push_back(name); });
    }
    model->setPage(page);
  }

  Ref<InfoPetManager> model = make<InfoPetManager>();
  std::vector<std::string> events;
};

TEST_F(PetPageTest, ReadsThePageSkippingEmptyPlacesOfTheLineUp) {
  load(*Json::parse(R"({"in_battle": {"1": {"id": 901, "pet_id": 1, "pet_position": 1, "pet_color": 2}, "2": 0, "3": [],
                                     "4": {"id": 902, "pet_id": 2, "pet_position": 3}},
                       "dizi": [{"id": 101, "position": 1}],
                       "color_up_condition": {"3": 1002}, "open_hill": [1001, 1002],
                       "add_hun_resource": [{"color": 3, "need_xishou": 3, "up_num": "20,60"}]})"));
  const InfoPetPanel& page = *model->infoPanel;
  // Places "2" and "3" hold 0 and an empty list. They are skipped, so pet 902 from place "4" moves
  // up to index 1.
  ASSERT_EQ(page.in_battle.size(), 2u);
  EXPECT_EQ(page.in_battle[1]->id, 902);
  EXPECT_TRUE(page.un_battle.empty());
  EXPECT_EQ(model->getAddHunExp(3), std::pair(20, 60));
  // A grade the page does not list gives zeros rather than an error.
  EXPECT_EQ(model->getAddHunExp(5), std::pair(0, 0));
  EXPECT_EQ(model->getNeedXishoufu(3), 3);
  // A grade-2 pet rises to grade 3, which asks for hill 1002.
  EXPECT_TRUE(model->getCanPetUp(*page.in_battle[0]));
  page.in_battle[0]->pet_color = 3;
  // At grade 3 the next grade is 4, for which the page names no condition, so the pet cannot rise.
  EXPECT_FALSE(model->getCanPetUp(*page.in_battle[0]));
}

TEST_F(PetPageTest, APositionWithoutDiscipleStillRaisesAllThreeEventsInOrder) {
  load(Value::object({{"in_battle", Value::list({pet(901, 1, 1)})}, {"dizi", Value::list()}}));
  model->setPositionInfo(2);
  // The list is exact: loading this page raised nothing, and the selection raised its three events
  // although no disciple or pet was found.
  EXPECT_EQ(events, (std::vector<std::string>{"event_change_position", "event_change_npc", "event_change_pet"}));
  EXPECT_FALSE(model->curNpc);
  EXPECT_FALSE(model->curPet);
  model->setPositionInfo(1);
  EXPECT_EQ(model->curPet->id, 901);
}

TEST_F(PetPageTest, AllMatchNeedsThreeSuitedPets) {
  load(Value::object({{"in_battle", Value::list({pet(901, 1, 1), pet(902, 2, 2)})}}));
  EXPECT_FALSE(model->isAllMatch());
  // The third pet completes the line-up; until then the empty position alone prevents a full
  // match.
  model->setPetposition(make<InfoPet>(pet(903, 3, 0)), 3);
  EXPECT_TRUE(model->isAllMatch());
  // A Snow Crane at position 1 does not suit it, and position 3 is left without its pet.
  model->setPetposition(model->getPetByPosition(3), 1);
  EXPECT_FALSE(model->isAllMatch());
}

TEST_F(PetPageTest, MovingAPetOutOfTheLineUpPutsItAmongTheOthers) {
  load(Value::object({{"in_battle", Value::list({pet(901, 1, 1)})}, {"un_battle", Value::list({pet(903, 3, 0)})}}));
  // Both pets are taken before the exchange, since afterwards position 1 leads to the chosen one.
  const Ref<InfoPet> former = model->getPetByPosition(1);
  const Ref<InfoPet> chosen = model->infoPanel->un_battle[0];
  model->setPetposition(chosen, 1);
  // Position 0 moves the former pet out of the line-up. The chosen pet must have left un_battle by
  // then, as the list ends with the former alone.
  model->setPetposition(former, 0);
  EXPECT_EQ(model->infoPanel->un_battle, std::vector{former});
  EXPECT_EQ(former->pet_position, 0);
  EXPECT_EQ(model->getPetByPosition(1), chosen);
}

TEST_F(PetPageTest, ReleasingTheOnlyPetLeavesNothingCurrent) {
  load(Value::object({{"un_battle", Value::list({pet(903, 3, 0)})}}));
  model->setPositionInfo(0, model->infoPanel->un_battle[0]);
  // Selecting the pet raised events of its own, which must not count towards those of the release.
  events.clear();
  model->deletePet(903);
  EXPECT_FALSE(model->curPet);
  EXPECT_FALSE(model->curNpc);
  EXPECT_EQ(model->curPosition, 0);
  // Here the pet event comes before the position event, the reverse of setPositionInfo's order,
  // and no disciple event is raised.
  EXPECT_EQ(events, (std::vector<std::string>{"event_change_pet", "event_change_position"}));
}

TEST_F(PetPageTest, SoulStonesReturnedAreMatchedByTypeAndId) {
  load(*Json::parse(
      R"({"user_hun_info": [{"id": 213, "type": "other", "num": 2}, {"id": 214, "type": "other", "num": 0}]})"));
  model->addShouhunList(
      *Json::parse(R"([{"id": 213, "type": "other", "num": "3"}, {"id": 214, "type": "matter", "num": 5},
                                        {"id": 301, "type": "other", "num": 9}])"));
  const auto stones = model->getSoulAssetsList({214, 213});
  ASSERT_EQ(stones.size(), 2u);
  // The result follows the order of the ids asked for, so 214 comes first. It stays 0 because the
  // 5 returned were of type "matter".
  EXPECT_EQ(stones[0]->num, 0);
  // 2 held and 3 returned; the number is read even though it comes as a string.
  EXPECT_EQ(stones[1]->num, 5);
}

TEST(PetRulesTest, MostPillTrainings) {
  struct Case {
    int now, needed, per, cost, pills, most;
  };
  // The smaller of what is needed and what the pills pay for. From 90 to 100 at 30 a training, one
  // is enough, as a part counts as a whole. From 0 four would be needed, but 5 pills at 2 each
  // allow two. A gain or a need of 0 gives 0.
  for (const Case& c : {Case{90, 100, 30, 1, 5, 1}, Case{0, 100, 30, 2, 5, 2}, Case{40, 100, 20, 1, 50, 3},
                        Case{0, 100, 30, 1, 0, 0}, Case{0, 100, 0, 1, 50, 0}, Case{0, 0, 30, 1, 50, 0}}) {
    EXPECT_EQ(PetRules::mostPillTrainings(c.now, c.needed, c.per, c.cost, c.pills), c.most)
        << c.now << " of " << c.needed << ", " << c.per << " a training";
  }
  // The value is not capped at 100, and a need of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(PetRules::percentOf(120, 100), 120);
  EXPECT_EQ(PetRules::percentOf(90, 0), 0);
}

TEST(PetRulesTest, StepsAndShownAttributes) {
  // Step 10 is the last of a grade, so the next one is step 0 of the grade above. Grade 5 at step
  // 10 has nothing after it.
  EXPECT_EQ(PetRules::nextStep(2, 10), std::pair(3, 0));
  EXPECT_EQ(PetRules::nextStep(2, 9), std::pair(2, 10));
  EXPECT_FALSE(PetRules::nextStep(5, 10));
  EXPECT_EQ(PetRules::shownAttributes(3), (std::vector<std::string_view>{"shenfa", "in_force", "bone"}));
  EXPECT_TRUE(PetRules::shownAttributes(4).empty());
}

TEST(PetRulesTest, TheSoulRingSweepsATurnForEachLevelGained) {
  struct Case {
    double from;
    int exp, needed, levels;
    double to;
  };
  // The whole turns already made are kept, one is added for each level, and the new share of the
  // ring follows. From 450, one turn and 90 degrees, a level gives two turns, 720, and 100 of 400
  // adds 90. With a need of 0 only the turns count.
  for (const Case& c : {Case{90, 100, 200, 2, 720 + 180}, Case{90, 25, 200, 0, 45}, Case{450, 100, 400, 1, 720 + 90},
                        Case{90, 100, 0, 1, 360}}) {
    EXPECT_DOUBLE_EQ(PetSoulTypeBox::ringTarget(c.from, c.exp, c.needed, c.levels), c.to)
        << c.from << " by " << c.levels;
  }
  // The time doubles between three levels and four.
  EXPECT_EQ(PetSoulTypeBox::ringTime(3), std::chrono::milliseconds(500));
  EXPECT_EQ(PetSoulTypeBox::ringTime(4), std::chrono::milliseconds(1000));
}

}  // namespace
