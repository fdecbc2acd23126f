#include "standin/FurtherChapters.h"

#include <algorithm>

#include "standin/Handler.h"

namespace standin::further {
namespace {

constexpr int kRows = 1020000;    // Plus a thousand for each chapter.
constexpr int kBanner = 10;       // Of a chapter's rows: its place banner, where its first fight's stretch begins.
constexpr int kFirstMarker = 20;  // Where the player stands before each fight, every 30 rows.
constexpr int kRowsAFight = 30;
constexpr int kFights = 3;
constexpr int kClosing = kFirstMarker + kFights * kRowsAFight;  // The chief's last words, once every stage is won.
constexpr int kStoryOver = 46;
constexpr int kFirstReport = 7000;     // Plus the stage's id.
constexpr int kStagesAChapter = 1000;  // Stage ids: the reports of 7000 plus a stage id clear of the others.
constexpr int kFirstFurther = 4;       // The one after the sample's third.
constexpr int kFirstLevel =
    12;  // Of the first further chapter's first enemy: where the sample's story leaves a player.
// A level a stage, from one chapter into the next: no enemy stands below the one before him.
constexpr int kLevelsAStage = 1;
constexpr int kLevelsAChapter = kFights * kLevelsAStage;
constexpr int kSilverALevel = 100;
constexpr int kBestColor = 6;
constexpr char kBun[] = "50001";  // What a further stage drops, as the sample's first stages do: the chief two.

Value chapters(Call& call) { return call.data("StoryService.furtherChapters"); }

// The chapter's entry, or undefined.
Value entryOf(Call& call, int chapter) {
  for (const Value& entry : chapters(call)) {
    if (entry["chapter"].toInt() == chapter) return entry;
  }
  return {};
}

int chapterOf(int stage) { return stage / kStagesAChapter; }
int chapterLevel(int chapter) { return kFirstLevel + (chapter - kFirstFurther) * kLevelsAChapter; }

}  // namespace

int firstRow(int chapter) { return kRows + chapter * 1000 + kBanner; }

int lastChapter(Call& call) {
  int last = 0;
  for (const Value& entry : chapters(call)) last = std::max(last, entry["chapter"].toInt());
  return last;
}

bool isFurther(Call& call, int chapter) { return entryOf(call, chapter).isObject(); }

int foeLevel(int stage) { return chapterLevel(chapterOf(stage)) + (stage % kStagesAChapter - 1) * kLevelsAStage; }

int foeColor(int stage) {
  return std::min(kBestColor, 2 + (chapterOf(stage) - kFirstFurther) / 3 + (stage % kStagesAChapter == kFights));
}

// What the enemy's level asks (levelNeeds, the sample's level table): a win gives about a level to a player who
// keeps up with the story, as much as its enemies rise, and never two to one a level above them. Two at once would
// carry him past a level whose guide waits, below the levels that he asks for himself.
int fightExperience(int stage) { return static_cast<int>(levelNeeds(foeLevel(stage))); }

Value step(Call& call, int storyId) {
  const int chapter = (storyId - kRows) / 1000;
  const int row = (storyId - kRows) % 1000;
  if (storyId < kRows || !isFurther(call, chapter)) return Value();
  const Value place = Value::object({{"chapter", chapter}});
  if (row == kBanner ||
      (row >= kFirstMarker + kRowsAFight && row < kClosing && (row - kFirstMarker) % kRowsAFight == 0)) {
    const int fight = row == kBanner ? 0 : (row - kFirstMarker) / kRowsAFight;
    const int to = kRows + chapter * 1000 + kFirstMarker + (fight + 1) * kRowsAFight;
    return merged(place, Value::object({{"to", to}, {"stage", chapter * kStagesAChapter + fight + 1}}));
  }
  if (row != kClosing) return Value();
  // The chief's last words lead on; the chapter's award is the record's, which the chapter's end opens.
  if (!isFurther(call, chapter + 1)) return Value::object({{"to", 0}, {"chapter", kStoryOver}});
  return Value::object({{"to", firstRow(chapter + 1)}, {"chapter", chapter + 1}});
}

Value stages(Call& call, int chapter) {
  Value list = Value::list();
  int order = 0;
  for (const Value& foe : entryOf(call, chapter)["foes"]) {
    ++order;
    list.push(Value::object({{"sys_guanqia_id", concat(chapter * kStagesAChapter + order)},
                             {"order", concat(order)},
                             {"group_type", order == kFights ? "1" : "0"},
                             {"show_npc_pos", "0"},
                             {"npc1_id", foe["face"].toString()}}));
  }
  return list;
}

Value overviewStages(Call& call, int chapter) {
  Value list = Value::list();
  for (int order = 1; order <= static_cast<int>(entryOf(call, chapter)["foes"].size()); ++order) {
    list.push(
        Value::object({{"guanqia", Value::object({{"npc_task_id", concat(chapter * kStagesAChapter + order)}})}}));
  }
  return list;
}

Value fight(Call& call, int reportId) {
  const int stage = reportId - kFirstReport;
  const Value foes = entryOf(call, chapterOf(stage))["foes"];
  const int order = stage % kStagesAChapter;
  if (reportId <= kFirstReport || order < 1 || order > static_cast<int>(foes.size())) return Value();
  const Value& foe = foes[order - 1];
  return Value::object(
      {{"script", order == kFights ? "chief" : "short"},
       {"named", true},
       {"foes", Value::list({Value::object({{"id", foe["face"]},
                                            {"icon_id", foe["face"]},
                                            {"name", foe["name"]},
                                            {"color", foeColor(stage)},
                                            {"level", foeLevel(stage)}})})},
       {"exp", fightExperience(stage)},
       {"drop", Value::list({Value::object({{"type", "matter"}, {"id", kBun}, {"num", order == kFights ? 2 : 1}})})},
       {"silver", chapterLevel(chapterOf(stage)) * kSilverALevel}});
}

}  // namespace standin::further
