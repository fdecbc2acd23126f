// The mountain-top ladder: a fight takes a challenge and starts the rest, which the client may clear for gold.
#include "standin/Cards.h"
#include "standin/Handler.h"
#include "standin/Power.h"

namespace standin {
namespace {

constexpr int kNoChallenges = 30;
constexpr int kFirstReport = 7801;
constexpr size_t kReportsKept = 5;

// The cliff as the player's fights have left it: his rank, the opponents offered him and the reports of his fights,
// the sample's until a fight moves them. The login's answer, where the caller has it already, is the sample's.
Value cliffOf(Call& call, Value login = {}) {
  Player& player = call.player();
  if (!player.get("ladder.cliff").isObject()) {
    if (login.isUndefined()) login = call.data("LadderService.ladderLogin");
    player.set("ladder.cliff",
               Value::object({{"rank", login["rank"]}, {"opponent", login["opponent"]}, {"report", login["report"]}}));
  }
  return player.get("ladder.cliff");
}

// A won challenge of a better-ranked player takes his place, and he takes the player's; against a worse rank the
// ranks stay. The scripted fight of the ladder is the player's win. The news of it comes first among his reports.
void settle(Call& call, int rivalId, int report) {
  const Value cliff = cliffOf(call);
  const int mine = cliff["rank"].toInt();
  int rank = mine;
  Value rival;
  Value opponents = Value::list();
  for (const Value& opponent : cliff["opponent"]) {
    Value moved = opponent;
    if (opponent["uid"].toInt() == rivalId) {
      rival = opponent;
      if (opponent["rank"].toInt() < mine) {
        rank = opponent["rank"].toInt();
        moved.set("rank", mine);
      }
    }
    opponents.push(moved);
  }
  if (!rival.isObject()) return;
  Value reports = Value::list({Value::object({{"att_user_id", rivalId},
                                              {"att_user", rival["zm_name"]},
                                              {"att_level", rival["level"]},
                                              {"win", 1},
                                              {"is_change", mine - rank},
                                              {"report_id", report}})});
  for (const Value& old : cliff["report"]) {
    if (reports.size() < kReportsKept) reports.push(old);
  }
  call.player().set("ladder.cliff", Value::object({{"rank", rank}, {"opponent", opponents}, {"report", reports}}));
}

const Handler kLogin("LadderService.ladderLogin", [](Call& call) -> Value {
  Value reply = call.data();
  // A rest whose clock has run out is over.
  if (reply["cd_time"].toNumber() <= 0) {
    call.player().set("ladder.is_cd", 0);
    reply.set("is_cd", 0);
  }
  const Value cliff = cliffOf(call, reply);
  for (const char* key : {"rank", "opponent", "report"}) reply.set(key, cliff[key]);
  return reply;
});

const Handler kMatch("LadderService.ladderMatch", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("ladder.pk_num").toInt() <= 0) throw Refusal{kNoChallenges, "You have no ladder challenges left."};
  player.add("ladder.pk_num", -1);
  player.set("ladder.is_cd", 1);
  // The rest is a clock that runs on while the player is away, started anew by every fight.
  call.setClock("ladder.cd_time", player.get("ladder.match_rest").toNumber());
  // The fight is against the line-up that the challenge window showed of the player challenged, each fighter at the
  // power that the window added up from his stats.
  Value foes = Value::list();
  for (const Value& fighter : lineUpCard(call, call.args[1].toInt())["npc"]) {
    if (!fighter.isObject()) continue;
    foes.push(Value::object({{"id", fighter["id"]},
                             {"icon_id", fighter["system_npc_id"]},
                             {"name", fighter["user_npc_name"]},
                             {"color", fighter["colors"]},
                             {"level", fighter["level"]},
                             {"power", power::of(fighter)}}));
  }
  const int report = kFirstReport + static_cast<int>(player.add("ladder.reports", 1));
  player.set(concat("battles.", report), Value::object({{"script", "long"}, {"foes", foes}, {"named", true}}));
  settle(call, call.args[1].toInt(), report);
  return Value::object({{"report_id", report}});
});

}  // namespace
}  // namespace standin
