// The story: the player's place, the stages won and the rest between them.
#include <algorithm>

#include "standin/DailyTasks.h"
#include "standin/FurtherChapters.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr char kPlace[] = "login.story_status";
constexpr int kFirstReport = 7000;  // Plus the stage's id.
constexpr int kExperienceDrop = 20;
constexpr int kStageStamina = 2;    // As a roaming boss's fight.
constexpr int kStoryWinsAsked = 5;  // As the daily tasks' table writes it.

int restLeft(Call& call) {
  return std::max(0, static_cast<int>(call.player().get("story.coolDownUntil").toNumber() - call.now()));
}

// Experience travels as a drop, as the client does not credit it from an award's amounts.
Value giveAward(Player& player, const Value& step) {
  Value award = Value::list();
  Value user = Value::object();
  for (const char* balance : {"silver", "social_exp"}) {
    if (const int amount = step[balance].toInt()) {
      player.add(concat("user_info.", balance), amount);
      user.set(balance, amount);
    }
  }
  if (!user.empty()) award.set("user", user);
  if (const int exp = step["exp"].toInt()) {
    player.add("user_info.exp", exp);
    award.set("drop", Value::list({Value::object({{"type", "user"}, {"id", kExperienceDrop}, {"num", exp}})}));
  }
  return award;
}

// As answers.json writes it, or past the sample's chapters as the story goes on.
Value stepFrom(Call& call, const Value& storyId) {
  const Value written = call.data()[storyId];
  return written.isNull() ? further::step(call, storyId.toInt()) : written;
}

// The written chapters' stages, or a further chapter's.
Value statusOf(Call& call) {
  const int chapter = call.player().get(kPlace)["chapter_id"].toInt();
  if (!further::isFurther(call, chapter)) return call.data();
  return call.expand(Value::object({{"passed_status", further::stages(call, chapter)},
                                    {"shousha", Value::object({{"report_id", 0}})},
                                    {"pet", "$pets"}}));
}

const Handler kAdvance("StoryService.playStory", [](Call& call) -> Value {
  Player& player = call.player();
  const Value step = stepFrom(call, player.get(kPlace)["story_id"]);
  if (step.isNull()) throw Refusal{1, "The story has no more to tell."};
  const int stage = step["stage"].toInt();
  if (stage != 0) {
    if (restLeft(call) > 0) throw Refusal{102, "You are still resting."};
    // A stage's fight costs action points, refused with code 19 when they run short; its result tells the balance.
    const double left = call.pay("physical", kStageStamina);
    player.set(concat("battles.", kFirstReport + stage, ".stamina"), left);
    player.set("story.passed", stage);
    daily::count(player, daily::kStoryWins, kStoryWinsAsked);
    // No rest after a stage that asks none, whatever the clock of a client that logs in later reads.
    const int rest = step["rest"].toInt();
    player.set("story.coolDownUntil", rest > 0 ? call.now() + rest : 0);
  }
  // The Martial Record's card dates a chapter by the day that its last step left it.
  if (const int left = player.get(kPlace)["chapter_id"].toInt(); left != step["chapter"].toInt()) {
    player.set(concat("chapters.doneAt.", left), call.now());
  }
  player.set(kPlace, Value::object({{"story_id", step["to"]}, {"chapter_id", step["chapter"]}}));
  return Value::object({{"status", player.get(kPlace)},
                        {"award", giveAward(player, step)},
                        {"pk_id", stage == 0 ? 0 : kFirstReport + stage}});
});

const Handler kStatus("StoryService.getStoryStatus", [](Call& call) -> Value {
  Value status = merged(statusOf(call), call.player().get(kPlace));
  const int lastWon = call.player().get("story.passed").toInt();
  Value stages = Value::list();
  int closing = 0;
  for (Value stage : status["passed_status"]) {
    closing = stage["sys_guanqia_id"].toInt();
    stages.push(stage.set("passed", closing <= lastWon ? 1 : 0));
  }
  // The chief's award is what the chapter's closing stage gives.
  const Value fight = call.player().get(concat("battles.", kFirstReport + closing));
  if (fight["drop"].isList()) status.set("award", Value::object({{"drop", fight["drop"]}}));
  if (fight.has("silver")) status.set("resource", Value::object({{"silver", fight["silver"]}}));
  return status.set("passed_status", stages);
});

const Handler kCoolDowns("UserService.getCDStatus", [](Call& call) -> Value {
  const int left = restLeft(call);
  return merged(call.data(), Value::object({{"cd_physical", Value::object({{"is_cd", left > 0}, {"cd_left", left}})}}));
});

}  // namespace
}  // namespace standin
