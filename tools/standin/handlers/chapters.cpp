// The chapters' progress and awards, and the fights against roaming bosses.
#include <algorithm>
#include <ctime>

#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/FurtherChapters.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPrologue = 99;
constexpr int kStoryOver = 46;
constexpr int kFightStamina = 2;
// The most action points that a player holds, as the client's model keeps them.
constexpr int kMostStamina = 300;
constexpr int kFirstReport = 7000;  // Plus the stage's id.
// Stage ids: a hundred to a written chapter, a thousand to a further one.
constexpr int kWrittenStages = 100;
constexpr int kFurtherStages = 1000;

int playerChapter(Call& call) { return call.player().get("login.story_status.chapter_id").toInt(); }
// The last chapter that the story plays, written or further; the chapter ids that the table lists after it are never
// reached.
int lastStoryChapter(Call& call) {
  int last = 0;
  for (const Value& step : call.data("StoryService.playStory")) {
    if (const int chapter = step["chapter"].toInt(); chapter != kStoryOver && chapter != kPrologue) {
      last = std::max(last, chapter);
    }
  }
  return std::max(last, further::lastChapter(call));
}

// The chapters completed, 1 to this: those before the player's, and once the story is over, all that it played.
int completedChapters(Call& call) {
  const int chapter = playerChapter(call);
  if (chapter == kPrologue) return 0;
  return chapter == kStoryOver ? lastStoryChapter(call) : chapter - 1;
}
int awardTaken(Call& call, int chapter) { return call.player().get(concat("chapters.taken.", chapter)).toInt(); }
std::string bossPath(const Call& call) { return concat("chapters.bosses.", call.args[1].toInt()); }

const Handler kOverview("StoryService.getNewStory", [](Call& call) -> Value {
  const int chapter = call.args[1].toInt();
  const Value all = further::isFurther(call, chapter) ? further::overviewStages(call, chapter) : call.data()["guanqia"];
  Value reached = Value::list();
  int defeated = 0;
  for (const Value& stage : all) {
    const int id = stage["guanqia"]["npc_task_id"].toInt();
    const bool isDefeated = chapter != playerChapter(call) || id <= call.player().get("story.passed").toInt();
    Value card = merged(stage, Value::object({{"guanqia", Value::object({{"status", isDefeated ? 1 : 2}})}}));
    // What the card says the stage may drop is what its fight gives.
    const int report = kFirstReport + id;
    const Value fight = merged(further::fight(call, report), call.player().get(concat("battles.", report)));
    if (fight["drop"].isList()) card.set("award", Value::object({{"drop", fight["drop"]}}));
    if (fight.has("silver")) card.set("resource", Value::object({{"silver", fight["silver"]}}));
    reached.push(card);
    if (!isDefeated) break;
    ++defeated;
  }
  int waiting = 0;
  for (int each = 1; each <= completedChapters(call); ++each) waiting += 1 - awardTaken(call, each);
  return Value::object({{"chapter_id", chapter},
                        {"can_get_chapter_award", waiting},
                        {"receive_chapter_award", awardTaken(call, chapter)},
                        {"chapter_award", call.data("StoryService.showChapterAward")["chapter_award"]},
                        {"go_on", playerChapter(call) == kStoryOver ? 0 : 1},
                        {"boss_num", all.size()},
                        {"now_num", defeated},
                        {"guanqia", reached}});
});

// The day a chapter was completed, as the record's card writes it ("Jan 1"). A chapter that a save holds as completed
// with no day (one laid over the player whole, or saved before the days were kept) is dated the day it is first
// shown, and keeps that day.
std::string completedOn(Call& call, int chapter) {
  const std::string path = concat("chapters.doneAt.", chapter);
  if (!call.player().get(path).isNumber()) call.player().set(path, call.now());
  const auto time = static_cast<std::time_t>(call.player().get(path).toNumber());
  std::tm day{};
  gmtime_r(&time, &day);
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return concat(kMonths[day.tm_mon], " ", day.tm_mday);
}

const Handler kRecord("StoryService.getChapterStatus", [](Call& call) -> Value {
  Value completed = Value::list();
  for (int chapter = 1; chapter <= completedChapters(call); ++chapter) {
    completed.push(Value::object(
        {{"chapter_id", chapter}, {"receive", awardTaken(call, chapter)}, {"timestamp", completedOn(call, chapter)}}));
  }
  return Value::object({{"all_chapter", completed}});
});

// Whether the player has won the stage: one of a chapter before his, or of his own up to the last he passed.
bool stageWon(Call& call, int stage) {
  const int chapter = playerChapter(call);
  if (chapter == kStoryOver) return true;
  if (chapter == kPrologue) return false;
  const int stageChapter = stage < kFurtherStages ? stage / kWrittenStages : stage / kFurtherStages;
  return stageChapter < chapter || (stageChapter == chapter && stage <= call.player().get("story.passed").toInt());
}

// A roaming boss's row as the player meets it: the sample's row with what play changed in it.
Value bossRow(Call& call, const std::string& stage) {
  return merged(call.data("GuanqiaService.roamingBosses")[stage], call.player().get(concat("chapters.bosses.", stage)));
}

// The roaming bosses that the player has met, and those whose stage he has won since: the story opens them.
const Handler kBosses("GuanqiaService.getGuanqia", [](Call& call) -> Value {
  Value list = Value::list();
  for (const auto& [stage, row] : call.data("GuanqiaService.roamingBosses").entries()) {
    if (!call.player().get(concat("chapters.bosses.", stage)).isObject() && !stageWon(call, Value(stage).toInt())) {
      continue;
    }
    list.push(bossRow(call, stage));
  }
  if (list.empty()) throw Refusal{145, "Go further in the story first."};
  return Value::object({{"guanqia", list}});
});

const Handler kFight("GuanqiaService.play", [](Call& call) -> Value {
  const std::string fightsLeft = bossPath(call) + ".pk_rest_times";
  if (!call.data("GuanqiaService.roamingBosses")[call.args[1].toString()].isObject()) {
    throw Refusal{1, "No such boss."};
  }
  Value answer = Value::object({{"cost_physical", kFightStamina}, {"pk_id", kFirstReport + call.args[1].toInt()}});
  call.pay("physical", kFightStamina);
  if (const int left = bossRow(call, call.args[1].toString())["pk_rest_times"].toInt(); left > 0) {
    call.player().set(fightsLeft, left - 1);
  } else {
    answer.set("gold_balance", call.pay("gold", call.data("GuanqiaService.pkNeedGold")["need_gold"].toNumber()));
  }
  call.player().set(bossPath(call) + ".is_received", 1);
  return answer;
});

const Handler kPickCard("GuanqiaService.getOtherAward", [](Call& call) -> Value {
  const Value boss = bossRow(call, call.args[1].toString());
  if (boss["is_received"].toInt() == 0) throw Refusal{1, "Win a fight first."};
  call.player().set(bossPath(call) + ".is_received", 0);
  const Value won = Value::list({boss["award_drop"][boss["pk_rest_times"].toInt() % 4]});
  drops::move(call, won);
  return Value::object({{"award", won}});
});

// Bought action points are refused where they would take the player past the most he may hold, rather than paid for
// and kept where no screen can show them.
const Handler kBuyStamina("GuanqiaService.buyPhysical", [](Call& call) -> Value {
  const double bought = call.data("GuanqiaService.getCostGold")["physical"].toNumber();
  if (call.player().get("user_info.physical").toNumber() + bought > kMostStamina) {
    throw Refusal{1, "Your action points are full."};
  }
  return call.data();
});

}  // namespace
}  // namespace standin
