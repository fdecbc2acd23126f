/*
 * Checks the model behind choosing disciples: the random pick, the count of complete group sets,
 * the chosen ids and the removal of disciples. Each test builds an InfoMPJYManager from a JSON
 * answer and reads back its lists, with events counted by a handler where they matter. A group is
 * a map of kinds to disciple ids, and a set takes one disciple of each kind. The pick and the
 * count both rest on that definition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/data/Json.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/InfoMPJYNpc.h"

namespace {

// Disciples 1 to `count`, their grade in `colors` where given, else 3.
std::string backHill(int count, std::map<int, int> colors = {}) {
  // A disciple's exp_add is ten times its id, so a sum tells which ids went into it. The map is
  // taken by value because looking up with [] needs one that can be changed; contains keeps absent
  // ids at grade 3.
  std::string list;
  for (int id = 1; id <= count; ++id) {
    const int grade = colors.contains(id) ? colors[id] : 3;
    list += (id > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(id) +
            R"(, "system_npc_id": 1, "colors": )" + std::to_string(grade) + R"(, "exp_add": )" +
            std::to_string(id * 10) + "}";
  }
  return "[" + list + "]";
}

Ref<InfoMPJYManager> model(const std::string& json) {
  const auto manager = make<InfoMPJYManager>();
  manager->takeAnswer(*Json::parse(json), true);
  return manager;
}

// Both ends are included, so ids(12, 21) lists ten disciples.
std::string ids(int from, int to) {
  std::string list;
  for (int id = from; id <= to; ++id) list += (id > from ? "," : "") + std::to_string(id);
  return "[" + list + "]";
}

TEST(BrotherhoodModel, TheRandomPickTakesWholeGroupSetsThenSingles) {
  struct Case {
    std::string group;
    std::string single;
    size_t size;
    int sets;
  };
  const Case cases[] = {
      // Kinds of 2, 5 and 4 disciples and ten singles: two of each kind and three singles.
      {R"({"add": 50, "list": {"11": [1, 2], "12": [3, 4, 5, 6, 7], "13": [8, 9, 10, 11]}})", ids(12, 21), 9, 2},
      // Four kinds of three and no single: the whole part of 9 / 4 sets.
      {R"({"add": 50, "list": {"11": [1, 2, 3], "12": [4, 5, 6], "13": [7, 8, 9], "14": [10, 11, 12]}})", "[]", 8, 2},
      // A kind without disciples: singles only.
      {R"({"add": 50, "list": {"11": [1, 2], "12": []}})", ids(12, 23), 9, 0},
      // No group and few singles: all of them.
      {"[]", ids(1, 5), 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    // The hill holds 23 disciples so that the ids used in the cases all exist.
    const auto manager =
        model(R"({"houshan_dizi": )" + backHill(23) + R"(, "group": )" + c.group + R"(, "single": )" + c.single + "}");
    int raised = 0;
    manager->on(InfoMPJYManager::EVENT_CREAT_RANDOM, [&raised] { ++raised; });
    manager->creatRandom();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager->randomList.size(), c.size);
    EXPECT_EQ(manager->randomGroupNum, c.sets);
    // Which disciples are picked is left to chance, so size, sets and the absence of repeats are
    // checked instead.
    EXPECT_EQ(std::set<int>(manager->randomList.begin(), manager->randomList.end()).size(), c.size);
  }
}

TEST(BrotherhoodModel, ARandomPickNeedsSinglesOrEveryKindFilled) {
  EXPECT_TRUE(model(R"({"single": [1]})")->hasRandom());
  // With no kinds at all none is unfilled, so an empty answer passes; a single empty kind with no
  // singles does not.
  EXPECT_TRUE(model(R"({})")->hasRandom());
  EXPECT_FALSE(model(R"({"group": {"add": 5, "list": {"11": [1], "12": []}}})")->hasRandom());
}

TEST(BrotherhoodModel, CompleteSetsCountTheScarcestKind) {
  const auto three = model(R"({"group": {"add": 20, "list": {"1": [10], "2": [20], "3": [30]}}})");
  // The third kind has nobody in the list, so no set is complete however many the others have.
  EXPECT_EQ(three->getGroupNumFromList({10, 20}), 0);
  const auto two = model(R"({"group": {"add": 20, "list": {"1": [10, 11], "2": [20, 21]}}})");
  EXPECT_EQ(two->getGroupNumFromList({10, 20}), 1);
  EXPECT_EQ(two->getGroupNumFromList({10, 11, 20, 21}), 2);
  EXPECT_EQ(two->getGroupNumFromList({}), 0);
  // Without a group the count is 0, not a minimum over nothing.
  EXPECT_EQ(model("{}")->getGroupNumFromList({10}), 0);
}

TEST(BrotherhoodModel, TheChoiceHoldsEachIdOnceAndIsHandedOutAsACopy) {
  const auto manager = model("{}");
  int raised = 0;
  manager->on(InfoMPJYManager::EVENT_CHANGE_CHOSE, [&raised] { ++raised; });
  manager->setChoseID(5, true);
  manager->setChoseID(5, true);
  manager->setChoseID(7, false);
  EXPECT_EQ(manager->choseIdList(), std::vector<int>{5});
  // The event is raised on every one of the three calls, also when the id was already chosen or
  // was not there to remove.
  EXPECT_EQ(raised, 3);
  std::vector<int> copy = manager->choseIdList();
  copy.push_back(9);
  EXPECT_EQ(manager->choseIdList().size(), 1u);
}

TEST(BrotherhoodModel, DisciplesGivenUpLeaveEveryListButTheRefused) {
  const auto manager = model(R"({"houshan_dizi": )" + backHill(5, {{1, 5}}) +
                             R"(, "group": {"add": 10, "list": {"1": [1, 2]}}, "single": [3, 4], "unReceive": [5]})");
  // The exp_add of both is summed, 10 + 30.
  EXPECT_EQ(manager->getNormalYiqiByIdList({1, 3}), 40);
  EXPECT_FALSE(manager->isCanSend(5));
  // Id 9 is unknown and is passed over, so 5 - 2 = 3 remain.
  manager->delNpc({1, 3, 9});
  EXPECT_EQ(manager->getTotalDiziNum(), 3);
  EXPECT_EQ(manager->getNpc(1), nullptr);
  EXPECT_FALSE(manager->isCanSend(5));
  // Disciple 1 has left the kind too, yet 2 still fills it and makes one set.
  EXPECT_EQ(manager->getGroupNumFromList({2}), 1);
  manager->creatRandom();
  // Disciple 3 was a single, so the pick would show it if the removal had missed that list.
  EXPECT_EQ(std::ranges::count(manager->randomList, 3), 0);
}

}  // namespace
