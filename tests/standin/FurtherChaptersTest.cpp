// Past the sample's written chapters the story goes on, so that a new player always finds the next level in it.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/data/Strings.h"
#include "standin/World.h"
#include "support/Paths.h"
#include "support/StandinTest.h"

namespace {

// A chapter's part, as the chapter bar draws its numeral.
constexpr const char* kNumerals[] = {"", "I", "II", "III", "IV", "V"};

struct Stage {
  std::string name;
  int level = 0;
};

// The rows of the client's table of story stages that sample/story/tables/further.txt writes, by stage.
std::map<int, Stage> stageRows() {
  std::ifstream file(sourceFolder() + "/sample/story/tables/further.txt");
  std::map<int, Stage> rows;
  bool inTable = false;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("table ")) inTable = line == "table story_npc_task";
    const std::vector<std::string> cells = split(line, "|");
    if (!inTable || cells.size() < 3 || trim(cells[0]) == "id") continue;
    rows[Value(trim(cells[0])).toInt()] = {trim(cells[1]), Value(trim(cells[2])).toInt()};
  }
  return rows;
}

// A column of a table of the client's, by the row's id: `cells[0]`, with `where` on the cells a row must pass.
std::map<int, std::string> column(const std::string& path, const std::string& table, size_t cell,
                                  bool (*where)(const std::vector<std::string>&) = nullptr) {
  std::ifstream file(sourceFolder() + path);
  std::map<int, std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("table ")) inTable = line == "table " + table;
    std::vector<std::string> cells = split(line, "|");
    if (!inTable || cells.size() <= cell || trim(cells[0]) == "id") continue;
    for (std::string& each : cells) each = trim(each);
    if (!where || where(cells)) rows[Value(cells[0]).toInt()] = cells[cell];
  }
  return rows;
}

class FurtherChapters : public testing::Test {
 protected:
  Value ask(const std::string& name, const Value& args = Value::list()) {
    Value all = Value::list({newcomer.id()});
    for (const Value& arg : args) all.push(arg);
    return world.answer(name, all, newcomer).value()["content"];
  }

  // Plays every further chapter's fights from the third chapter's end, asking for each level once it is full.
  void playTheStoryFrom(int startLevel, int guidesLevel);

  standin::World world{sourceFolder() + "/sample", "new", {}};
  standin::Player& newcomer = *world.findPlayer("new");
};

// From the third chapter's last words to the end of the story, every chapter is three fights that the stage lists and
// the overview shows, against enemies whose levels rise from each stage to the next, into the next chapter too, for
// experience that rises with them, under names used once; the stage table's rows name and level each enemy as
// its fight does, and every row of the table is a stage that the story reaches.
TEST_F(FurtherChapters, GoOnWithRisingEnemiesAndExperience) {
  newcomer.set("login.story_status", json("{story_id: 1012220, chapter_id: 3}"));
  ask("StoryService.playStory");
  const std::map<int, Stage> rows = stageRows();
  // The place banner that opens a chapter names it too; the Martial Record names it as the chapter bar draws it.
  const auto banners = column("/sample/story/tables/further.txt", "story", 8,
                              [](const std::vector<std::string>& cells) { return cells[1] == "50"; });
  const auto recordNames = column("/sample/chapters/tables/chapters.txt", "wulinzhi", 1);
  const auto recordParts = column("/sample/chapters/tables/chapters.txt", "wulinzhi", 3);
  std::set<std::string> names;
  std::set<int> reached;
  int chapter = 3, lastLevel = 0, lastExperience = 0;
  while (newcomer.get("login.story_status.chapter_id").toInt() != 46) {
    const Value status = ask("StoryService.getStoryStatus");
    ASSERT_EQ(status["chapter_id"].toInt(), chapter + 1) << "the chapters follow one another";
    chapter = status["chapter_id"].toInt();
    ASSERT_EQ(status["passed_status"].size(), 3) << "chapter " << chapter;
    ASSERT_TRUE(banners.contains(1020000 + chapter * 1000 + 10)) << "chapter " << chapter;
    EXPECT_FALSE(banners.at(1020000 + chapter * 1000 + 10).empty()) << "chapter " << chapter;
    EXPECT_TRUE(recordNames.at(chapter).ends_with(std::string(" ") + kNumerals[Value(recordParts.at(chapter)).toInt()]))
        << "chapter " << chapter << " is named " << recordNames.at(chapter);
    EXPECT_EQ(ask("StoryService.getNewStory", Value::list({chapter}))["guanqia"].size(), 1)
        << "the overview shows the stages reached";
    for (const Value& stage : status["passed_status"]) {
      const int id = stage["sys_guanqia_id"].toInt();
      EXPECT_EQ(stage["passed"].toInt(), 0);
      const double before = newcomer.get("user_info.exp").toNumber();
      const Value cards = ask("StoryService.getNewStory", Value::list({chapter}))["guanqia"];
      const Value card = cards[cards.size() - 1];
      ask("StoryService.playStory");  // The stretch that ends in this stage's fight.
      EXPECT_EQ(newcomer.get("story.passed").toInt(), id);
      const Value report = ask("BattleReportService.getReport", Value::list({7000 + id}));
      const Value foe = report["load_data"]["npc_info"][report["load_data"]["npc_info"].size() - 1];
      const int experience = report["award"]["user"]["exp"].toInt();
      // The overview's card of the next foe says what his fight then drops.
      const Value dropped = report["award"]["drop"];
      EXPECT_GE(dropped.size(), 1u) << "stage " << id;
      EXPECT_EQ(card["guanqia"]["npc_task_id"].toInt(), id);
      EXPECT_EQ(card["award"]["drop"], dropped) << "stage " << id;
      EXPECT_EQ(newcomer.get("user_info.exp").toNumber(), before + experience) << "stage " << id;
      EXPECT_GT(foe["level"].toInt(), lastLevel) << "stage " << id << " stands above the one before";
      lastLevel = foe["level"].toInt();
      EXPECT_GT(experience, lastExperience) << "stage " << id << " gives more than the one before";
      lastExperience = experience;
      reached.insert(id);
      EXPECT_TRUE(names.insert(foe["name"].toString()).second) << foe["name"].toString() << " twice";
      ASSERT_TRUE(rows.contains(id)) << "no table row for stage " << id;
      EXPECT_EQ(rows.at(id).name, foe["name"].toString());
      EXPECT_EQ(rows.at(id).level, foe["level"].toInt());
    }
    EXPECT_EQ(ask("StoryService.getNewStory", Value::list({chapter}))["guanqia"].size(), 3);
    ask("StoryService.playStory");  // The chief's last words lead on.
  }
  EXPECT_EQ(chapter, 15);
  EXPECT_EQ(names.size(), 36u);
  for (const auto& [id, row] : rows) EXPECT_TRUE(reached.contains(id)) << "stage " << id << " is never fought";
  EXPECT_GE(lastLevel, 30) << "the story offers the levels of the tutorial's guides";
  EXPECT_EQ(newcomer.get("login.story_status.story_id").toInt(), 0) << "the story ends after the last";
}

// The chapter bar names a chapter by its book's title and its part: each book after the first, which opens at the
// ferry of the prologue, is named as the Martial Record names its first chapter, so that the bar and the record agree
// where the book begins.
TEST_F(FurtherChapters, EachChapterIsNamedAsItsBookAndPart) {
  std::ifstream art(sourceFolder() + "/sample/chapters/art.txt");
  std::vector<std::string> titles;
  for (std::string line; std::getline(art, line);) {
    if (!line.starts_with("icon/zhangjie2/c{2..")) continue;
    const size_t open = line.find('"');
    titles = split(line.substr(open + 1, line.rfind('"') - open - 1), "|");
  }
  ASSERT_FALSE(titles.empty()) << "the books' titles are drawn from sample/chapters/art.txt";
  const auto names = column("/sample/chapters/tables/chapters.txt", "wulinzhi", 1);
  const auto books = column("/sample/chapters/tables/chapters.txt", "wulinzhi", 2);
  const auto parts = column("/sample/chapters/tables/chapters.txt", "wulinzhi", 3);
  for (size_t i = 0; i < titles.size(); ++i) {
    const int book = static_cast<int>(i) + 2;
    int chapters = 0;
    for (const auto& [chapter, name] : names) {
      if (Value(books.at(chapter)).toInt() != book) continue;
      ++chapters;
      EXPECT_EQ(name, titles[i] + " " + kNumerals[Value(parts.at(chapter)).toInt()]) << "chapter " << chapter;
    }
    EXPECT_GT(chapters, 0) << "book " << book << " has no chapter";
  }
}

}  // namespace

// A level-up spends what the level asks and keeps the rest, for the level that the player asks himself as well: a
// fight's experience past the level is not lost. Where the level waits for his request, what lies past twice its need
// is: the client keeps no more, and tells him so.
TEST_F(FurtherChapters, ALevelUpKeepsTheExperiencePastIt) {
  struct Case {
    const char* request;
    int level;
    int report;  // Of a fight that gives more than the level asks.
    int kept;    // Of what it gives, or 0 for all.
  };
  for (const auto& [request, level, report, kept] :
       {Case{"UserService.levelUpAuto", 11, 11001, 0}, Case{"UserService.levelUp", 20, 14001, 0},
        Case{"UserService.levelUp", 20, 16003, 2 * 20 * 20 * 10}}) {
    newcomer.set("user_info.level", level);
    newcomer.set("user_info.exp", 0);
    newcomer.add(concat("fought.", report), 1);  // As the stage's fight notes it.
    const int gained = ask("BattleReportService.getReport", Value::list({report}))["award"]["user"]["exp"].toInt();
    ASSERT_GT(gained, level * level * 10) << "more than a level";
    if (kept) ASSERT_GT(gained, kept) << "more than the cap";
    const int held = kept ? kept : gained;
    EXPECT_EQ(newcomer.get("user_info.exp").toInt(), held) << report;
    const Value answer = ask(request);
    EXPECT_EQ(answer["user"]["level"].toInt(), level + 1) << request;
    EXPECT_EQ(answer["user"]["exp"].toInt(), held - level * level * 10) << request;
    EXPECT_EQ(newcomer.get("user_info.exp").toInt(), held - level * level * 10) << request;
  }
}

// A player who leaves the sample's story at level 12 to 14 and does nothing but play on, asking for each level once
// his experience fills it, reaches the tutorial's guides of level 30 by the story alone, with chapters to spare; the
// enemies never fall far behind him or run far ahead, and below the levels that he asks for himself no win gives him
// two at once, which would pass over the guide of the level between.
TEST_F(FurtherChapters, TheStoryAloneLeadsToLevelThirty) {
  constexpr int kGuidesLevel = 30;
  for (const int startLevel : {12, 13, 14}) {
    SCOPED_TRACE(startLevel);
    playTheStoryFrom(startLevel, kGuidesLevel);
  }
}

void FurtherChapters::playTheStoryFrom(int startLevel, int guidesLevel) {
  newcomer.set("user_info.level", startLevel);
  newcomer.set("user_info.exp", 0);
  newcomer.set("user_info.physical", 200);  // Two a stage: the story's 36 stages take 72.
  newcomer.set("login.story_status", json("{story_id: 1012220, chapter_id: 3}"));
  ask("StoryService.playStory");
  int reachedAt = 0;
  while (newcomer.get("login.story_status.chapter_id").toInt() != 46) {
    const int chapter = newcomer.get("login.story_status.chapter_id").toInt();
    for (const Value& stage : ask("StoryService.getStoryStatus")["passed_status"]) {
      ask("StoryService.playStory");
      const Value report = ask("BattleReportService.getReport", Value::list({7000 + stage["sys_guanqia_id"].toInt()}));
      const Value foes = report["load_data"]["npc_info"];
      const int foeLevel = foes[foes.size() - 1]["level"].toInt();
      const int before = newcomer.get("user_info.level").toInt();
      for (int level = newcomer.get("user_info.level").toInt();
           newcomer.get("user_info.exp").toNumber() >= level * level * 10.0;
           level = newcomer.get("user_info.level").toInt()) {
        ask(level < 19 ? "UserService.levelUpAuto" : "UserService.levelUp");
        ASSERT_EQ(newcomer.get("user_info.level").toInt(), level + 1);
      }
      const int level = newcomer.get("user_info.level").toInt();
      EXPECT_LE(std::abs(level - foeLevel), 3) << "stage " << stage["sys_guanqia_id"].toString();
      if (before < 19) EXPECT_LE(level, before + 1) << "stage " << stage["sys_guanqia_id"].toString();
      if (!reachedAt && level >= guidesLevel) reachedAt = chapter;
    }
    ask("StoryService.playStory");
  }
  ASSERT_NE(reachedAt, 0) << "the story ends at level " << newcomer.get("user_info.level").toInt();
  EXPECT_LE(reachedAt, 12) << "level " << guidesLevel << " comes with chapter " << reachedAt;
}

// Every chapter that the story leads to has its card in the Martial Record, dated the day it was done, and its award,
// claimable once, puts into the bag what the award's pop-up shows.
TEST_F(FurtherChapters, EveryChapterHasItsRecordCardAndAward) {
  newcomer.set("login.story_status", json("{story_id: 1012220, chapter_id: 3}"));
  while (newcomer.get("login.story_status.chapter_id").toInt() != 46) ask("StoryService.playStory");
  std::map<int, std::string> cards = column("/sample/story/tables/story.txt", "wulinzhi", 4);
  cards.merge(column("/sample/chapters/tables/chapters.txt", "wulinzhi", 4));
  const auto time = static_cast<std::time_t>(world.now());
  std::tm day{};
  gmtime_r(&time, &day);
  char today[16];
  std::strftime(today, sizeof today, "%b %d", &day);
  std::string written = today;
  if (written[4] == '0') written.erase(4, 1);
  const Value completed = ask("StoryService.getChapterStatus")["all_chapter"];
  ASSERT_EQ(completed.size(), 15u);
  for (const Value& entry : completed) {
    const int chapter = entry["chapter_id"].toInt();
    EXPECT_GT(Value(cards[chapter]).toInt(), 0) << "chapter " << chapter << " has no card";
    EXPECT_EQ(entry["receive"].toInt(), 0);
    EXPECT_EQ(entry["timestamp"].toString(), written) << "chapter " << chapter;
  }
  const auto owned = [&](const std::string& itemId) {
    int count = 0;
    for (const Value& stack : ask("PackageService.getPackageList")["other"]["all"]) {
      if (stack["sys_matter_id"].toString() == itemId) count += stack["own_num"].toInt();
    }
    return count;
  };
  const double silver = newcomer.get("user_info.silver").toNumber();
  const int ore = owned("52002"), soup = owned("50002");
  const Value shown = ask("StoryService.showChapterAward", Value::list({11}))["chapter_award"];
  const Value award = ask("StoryService.getChapterAward", Value::list({11}))["award"];
  EXPECT_EQ(award, shown);
  EXPECT_EQ(newcomer.get("user_info.silver").toNumber(), silver + 44000);
  EXPECT_EQ(owned("52002"), ore + 11);
  EXPECT_EQ(owned("50002"), soup + 5);
  EXPECT_EQ(ask("StoryService.getChapterStatus")["all_chapter"][10]["receive"].toInt(), 1);
}
