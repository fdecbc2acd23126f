// A blessing of the Christmas tree spends a candy and adds to the server's points; past each colour's mark the tree
// climbs. Every colour that the tree has reached hands out the award that its row names, once: an award waits while a
// reached colour's box is not yet given, and each claim gives the lowest such box. A ranking award is claimed once.
// The tree is blessed, and its colours hand out their awards, only within the event's days, as its answer dates them.
#include <cstdio>
#include <ctime>

#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPointsABlessing = 200;
constexpr int kTopColour = 5;

// The path of the lowest colour that the tree has reached and whose award is not yet given; empty when none waits.
std::string waitingColour(const Player& player) {
  const int reached = player.get("xmas.all_colors").toInt();
  for (int colour = 1; colour <= reached; ++colour) {
    const std::string path = concat("xmas.colors.", colour);
    if (player.get(path + ".receive_status").toInt() != 1) return path;
  }
  return {};
}

// "12-24" as 1224; 0 where it is no such day.
int monthDay(const std::string& text) {
  int month = 0, day = 0;
  if (std::sscanf(text.c_str(), "%d-%d", &month, &day) != 2 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  return month * 100 + day;
}

// Whether the clock's day lies from the event's first day to its last, both whole, in the clock's year; a season that
// runs over the new year wraps. Dates that cannot be read leave the event open.
bool inSeason(Call& call) {
  const Value info = call.data("ChristmasService.getInfo");
  const int from = monthDay(info["start_time"].toString()), until = monthDay(info["end_time"].toString());
  if (from == 0 || until == 0) return true;
  const auto time = static_cast<std::time_t>(call.now());
  std::tm date{};
  gmtime_r(&time, &date);
  const int today = (date.tm_mon + 1) * 100 + date.tm_mday;
  return from <= until ? from <= today && today <= until : today >= from || today <= until;
}

void refuseOutOfSeason(Call& call) {
  if (!inSeason(call)) throw Refusal{1, "The Christmas tree is not in season."};
}

const Handler kInfo("ChristmasService.getInfo", [](Call& call) -> Value {
  const bool season = inSeason(call);
  Value answer = call.data().set("can_receive", season && !waitingColour(call.player()).empty() ? 1 : 0);
  return season ? answer : answer.set("open", 0);
});

const Handler kBless("ChristmasService.bless", [](Call& call) -> Value {
  refuseOutOfSeason(call);
  Player& player = call.player();
  if (player.get("xmas.candy_num").toInt() < 1) throw Refusal{1, "No candies left."};
  player.add("xmas.candy_num", -1);
  player.add("xmas.contribution", 1);
  const int points = static_cast<int>(player.add("xmas.all_bless_exp", kPointsABlessing));
  const int before = player.get("xmas.all_colors").toInt();
  int colours = before;
  while (colours < kTopColour && points >= player.get(concat("xmas.colors.", colours + 1, ".bless_point")).toInt())
    ++colours;
  player.set("xmas.all_colors", colours);
  return Value::object({{"result", Value::object({{"is_upgrade", colours > before ? 1 : 0}})}});
});

const Handler kColourAward("ChristmasService.sendUpColorsAward", [](Call& call) -> Value {
  refuseOutOfSeason(call);
  Player& player = call.player();
  const std::string colour = waitingColour(player);
  if (colour.empty()) throw Refusal{1, "Nothing to claim."};
  const Value award = player.get(colour + ".reward");
  player.set(colour + ".receive_status", 1);
  drops::move(call, award);
  return Value::object({{"result", Value::object({{"reward_info", award}})}});
});

const Handler kClaim("ChristmasService.receiveAward", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = call.args[1].toInt() == 2 ? "xmas.got" : "xmas.past_got";
  if (player.get(path).toInt() != 1) return Value::object({{"result", Value::object({{"success", 0}})}});
  player.set(path, 2);
  return Value::object({{"result", Value::object({{"success", 1}})}});
});

}  // namespace
}  // namespace standin
