#include <gtest/gtest.h>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "support/StandinTest.h"
#include "view/scene/achievement/BiaoZhangPanel.h"
#include "view/scene/achievement/Commendations.h"

namespace {

using namespace biaozhangtang;

std::vector<Entry> entries(std::initializer_list<int> completed) {
  std::vector<Entry> made;
  int id = 1;
  for (const int done : completed)
    made.push_back(std::make_shared<Value>(Value::object({{"achieve_id", id++}, {"is_completed", done}})));
  return made;
}

std::vector<int> ids(const std::vector<Entry>& list) {
  std::vector<int> out;
  for (const Entry& entry : list) out.push_back((*entry)["achieve_id"].toInt());
  return out;
}

TEST(Commendations, TheAllCategorySharesTheEntriesAndLeavesOutTheOneShown) {
  std::vector<Category> categories = categoriesOf(json(R"({"result": {"now_show": 12, "achieve_list": [
      {"node": 21, "info": [{"achieve_id": 11}, {"achieve_id": 12}]},
      {"node": 300, "info": [{"achieve_id": 30}]}]}})"));
  ASSERT_EQ(categories.size(), 3u);
  EXPECT_EQ(categories[0].node, kAllNode);
  EXPECT_EQ(ids(categories[0].info), (std::vector<int>{11, 30}));
  EXPECT_EQ(ids(categories[1].info), (std::vector<int>{11, 12}));
  categories[0].info[0]->set("is_received", 1);  // Claimed on one board, seen on the other.
  EXPECT_EQ((*categories[1].info[0])["is_received"].toInt(), 1);
  // The portrait category comes first in a search, as the list puts it second, behind the all category.
  EXPECT_EQ(categoryHolding(categories, 30)->node, kPortraitNode);
  EXPECT_EQ(categoryHolding(categories, 12)->node, 21);
  EXPECT_EQ(categoryHolding(categories, 99), nullptr);
}

TEST(Commendations, RowsOfFiveNumberTheZigzagOverTheWholeBoard) {
  // The all board: the 4th, 6th and 7th completed come first.
  const auto all = rowsOf(completedFirst(entries({0, 0, 0, 1, 0, 1, 1})), kAllNode);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(ids(all[0]), (std::vector<int>{4, 6, 7, 1, 2}));
  EXPECT_EQ(ids(all[1]), (std::vector<int>{3, 5}));
  EXPECT_TRUE(rowsOf({}, 21).empty());
  EXPECT_EQ(rowsOf(entries({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), kAllNode).size(), 4u);

  const auto eleven = entries({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const auto rows = rowsOf(eleven, 21);
  ASSERT_EQ(rows.size(), 3u);
  const Value& sixth = *rows[1][0];
  EXPECT_EQ(sixth["page"].toInt(), 2);
  EXPECT_EQ(sixth["index"].toInt(), 6);
  EXPECT_EQ(sixth["node"].toInt(), 21);
  const Value& first = *rows[0][0];
  const Value& last = *rows[2][0];
  EXPECT_FALSE(first["line"].toBool());
  EXPECT_TRUE(first["over"].toBool());
  EXPECT_TRUE(last["line"].toBool());
  EXPECT_FALSE(last["over"].toBool());
  const auto one = rowsOf(entries({1}), 22);
  EXPECT_FALSE((*one[0][0])["line"].toBool());
  EXPECT_FALSE((*one[0][0])["over"].toBool());
}

TEST(Commendations, EveryConditionLineMustBeReached) {
  struct Case {
    const char *required, *reached;
    bool met;
  } cases[] = {
      {R"(["20"])", R"(["20"])", true},
      {R"(["20"])", R"(["19"])", false},
      {R"(["100", "3"])", R"(["100"])", false},      // A missing reached value is 0.
      {R"(["100", "3"])", R"(["99", "5"])", false},  // The last line alone does not decide.
      {R"(["30", "0"])", R"(["31", ""])", true},
      {R"([])", R"([])", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.required);
    EXPECT_EQ(conditionsMet(json(c.required), json(c.reached)), c.met);
  }
}

TEST(Commendations, APortraitFindsItsPairOrStandsAlone) {
  using Current = PortraitLooks::Current;
  struct Case {
    int id, sheet, heading, oldId, newId, single;
    Current current;
  } cases[] = {
      {4040001, 2, 2, 4040001, 8080001, -1, Current::Old},
      {8080003, 1, 1, 4040003, 8080003, -1, Current::New},
      {7700003, 5, 2, 0, 0, 7700003, Current::Neither},
      {1234, 4, 2, 4040004, 8080004, -1, Current::Neither},  // Found nowhere: the last pair, neither look current.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const PortraitLooks looks = looksOf(c.id);
    EXPECT_EQ(looks.sheet, c.sheet);
    EXPECT_EQ(looks.single, c.single);
    EXPECT_EQ(looks.current, c.current);
    if (c.single != -1) continue;
    EXPECT_EQ(looks.heading, c.heading);
    EXPECT_EQ(looks.oldId, c.oldId);
    EXPECT_EQ(looks.newId, c.newId);
  }
}

// Each commendation's name stands whole on its plate and at a readable size, on two lines below the picture where one
// would set it too small: on the all board, whose names are the longest, on the smallest screen and the largest.
TEST(CommendationIcons, NamesStandWholeAndReadableOnTheirPlates) {
  constexpr double kReadable = 15;
  for (const char* screen : {"960x640", "2048x1536"}) {
    SCOPED_TRACE(screen);
    drive::Journey journey;
    journey.run(std::string("start screen=") + screen + "\njump chengjiu\nwait 3s\ntap image:main_Btn_2\nwait 3s");
    int names = 0, twoLines = 0;
    for (const DisplayObject* plate : legibility::pictures(Stage::get(), "bg_1")) {
      const auto* icon = dynamic_cast<const AchievementIcon*>(plate->parent());
      if (!icon) continue;
      const Rect box = plate->designBounds();
      for (const TextField* name : legibility::labels(*icon)) {
        SCOPED_TRACE(name->text());
        const Rect text = legibility::textBox(*name);
        ++names;
        twoLines += name->numLines() > 1;
        EXPECT_TRUE(legibility::within(text, box))
            << "the name spans x " << text.x << " to " << text.right() << ", y " << text.y << " to " << text.bottom()
            << "; its plate x " << box.x << " to " << box.right() << ", y " << box.y << " to " << box.bottom();
        EXPECT_GE(legibility::shownSize(*name), kReadable);
      }
    }
    EXPECT_GE(names, 10);
    EXPECT_GE(twoLines, 1);  // "Known Everywhere" does not fit one line at that size.
  }
}

}  // namespace
