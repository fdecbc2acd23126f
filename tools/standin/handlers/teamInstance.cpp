// The team instances: the player's team, which joining, matching or creating makes and leaving ends, its seats,
// readiness and inspiration, and the fight that costs stamina. The other teams are the written lists of each group.
#include <optional>

#include "standin/Handler.h"

namespace standin {
namespace {

// All three refusals share one code, so only the text tells them apart.
constexpr int kNoTeam = 1, kWrongPassword = 1, kFull = 1;
constexpr int kSeats = 4;
// The type decides what a notice carries as info: the whole team for kTeamChanged, only the team's
// id for kPutOut.
enum Notice { kTeamChanged = 1, kPutOut = 10 };
// Every created team gets this same id, whoever creates it, so the id alone does not tell two
// players' teams apart.
constexpr int kOwnTeam = 501, kOwnSlot = 7;
constexpr int kInspireGold = 20, kRefreshGold = 20, kFightStamina = 10, kReport = 9001;

// The player's seat as it is when he sits down. Name and level are taken from his state at that
// moment and do not follow later changes; the two powers are fixed.
Value self(const Player& player, bool ready) {
  const Value& user = player.get("user_info");
  return Value::object({{"uid", player.id()},
                        {"zm_name", user["zm_name"]},
                        {"name", user["zm_name"]},
                        {"level", user["level"]},
                        {"power", 152000},
                        {"pet_power", 31000},
                        {"ready", ready ? 1 : 0}});
}

// A seat filled by nobody on this server. The pet's power is a fifth of the power given, so 120000
// comes with 24000.
Value stranger(int uid, const std::string& name, int level, int power, bool ready) {
  return Value::object({{"uid", uid},
                        {"zm_name", name},
                        {"name", name},
                        {"level", level},
                        {"power", power},
                        {"pet_power", power / 5},
                        {"ready", ready ? 1 : 0}});
}

// Joining, matching and creating all end here. The team and team_id are written together, and
// leave and kKick clear them together; a new way in or out must keep the pair in step.
Value room(Player& player, Value team) {
  player.set("teamInstance.team", team);
  player.set("teamInstance.team_id", team["id"]);
  return Value::object({{"info", team}});
}

// A team of the written lists, with its leader and as many others as it counts, and the player in the next seat.
Value joined(Player& player, const Value& row) {
  const int id = row["id"].toInt();
  Value members = Value::object();
  // Seat 1 belongs to the leader, whose uid must equal the team's uid set below: both are 30000 +
  // id, so 30012 for team 12.
  members.set("1", stranger(30000 + id, row["name"].toString(), 96, row["power"].toInt(), false));
  int seat = 2;
  // The row's num includes the leader, so counting starts at 1. A num of 3 puts wanderers in seats
  // 2 and 3 and leaves seat 4 to the player; the loop never fills the last seat. In team 12 the
  // second wanderer has uid 31122.
  for (int other = 1; other < row["num"].toInt() && seat < kSeats; ++other, ++seat) {
    members.set(std::to_string(seat), stranger(31000 + id * 10 + other, concat("Wanderer ", other), 88, 120000, true));
  }
  if (seat > kSeats) throw Refusal{kFull, "The team is full."};
  members.set(std::to_string(seat), self(player, false));
  // Seats left over hold an empty text instead of being absent. Other code tells a taken seat from
  // a free one by whether it is a container.
  for (++seat; seat <= kSeats; ++seat) members.set(std::to_string(seat), "");
  return room(player, Value::object({{"id", id},
                                     {"no", row["no"]},
                                     {"uid", 30000 + id},
                                     {"instance_id", row["instance_id"]},
                                     {"support", row["suppport"]},
                                     {"h_p", row["h_p"]},
                                     {"member", members}}));
}

Value notice(Notice type, const Value& info) {
  return Value::object({{"cmd", "team_instance_info"}, {"content", Value::object({{"type", type}, {"info", info}})}});
}

// Free seats are empty texts without a uid, hence the container test before the comparison.
bool sitsIn(const Value& team, int uid) {
  for (const auto& [seat, member] : team["member"].entries()) {
    if (member.isContainer() && member["uid"].toInt() == uid) return true;
  }
  return false;
}

// The team as the caller now has it, for the other players of this server who sit in it, and told to them.
void share(Call& call, const Value& team) {
  // Each player holds his own copy of the team, and this brings the others' copies in line. The
  // seat test is needed beside the id, as created teams share one id. The caller's own copy is not
  // written here, so he must store it himself.
  for (Player* other : call.others()) {
    if (other->get("teamInstance.team.id").toInt() != team["id"].toInt() || !sitsIn(team, other->id())) continue;
    other->set("teamInstance.team", team);
    call.pushTo(*other, notice(kTeamChanged, team));
  }
}

// Another player's team that he leads: the player takes its first free seat, for the leader and for himself.
std::optional<Value> joinLeader(Call& call, int teamId) {
  for (Player* leader : call.others()) {
    Value team = leader->get("teamInstance.team");
    // Members hold copies of the same team, so only the player whose id is the team's uid counts
    // as its leader. His state also holds the password.
    if (team["id"].toInt() != teamId || team["uid"].toInt() != leader->id()) continue;
    const Value password = leader->get(concat("teamInstance.passwords.", teamId));
    if (team["h_p"].toInt() > 0 && password.toString() != call.args[2].toString()) {
      throw Refusal{kWrongPassword, "The password is wrong."};
    }
    // The lowest free seat is taken, so one emptied by leaving or kicking is filled again before
    // later ones. The player's own copy is stored by room, and share then passes the same team to
    // those already seated.
    for (int seat = 1; seat <= kSeats; ++seat) {
      Value members = team["member"];
      if (!members[std::to_string(seat)].isContainer()) {
        members.set(std::to_string(seat), self(call.player(), false));
        team.set("member", members);
        const Value answer = room(call.player(), team);
        share(call, team);
        return answer;
      }
    }
    throw Refusal{kFull, "The team is full."};
  }
  // Nothing means that no other player leads this team, and kJoin goes on to the written lists. A
  // wrong password or a full team throws instead, so neither falls through to a written team with
  // the same id.
  return std::nullopt;
}

// Searches the lists of every group, since a join names only the team. The null value returned for
// an unknown id is what kJoin tests.
Value findRow(const Player& player, int id) {
  for (const Value& list : player.get("teamInstance.lists")) {
    for (const Value& row : list) {
      if (row["id"].toInt() == id) return row;
    }
  }
  return {};
}

const Handler kJoin("TeamInstanceService.joinTeam", [](Call& call) -> Value {
  Player& player = call.player();
  if (auto team = joinLeader(call, call.args[1].toInt())) return *team;
  const Value row = findRow(player, call.args[1].toInt());
  if (row.isNull()) throw Refusal{kNoTeam, "That team has gone."};
  // For a written team the password is read from the joining player's own state, not from a
  // leader's.
  const Value password = player.get(concat("teamInstance.passwords.", row["id"].toInt()));
  if (row["h_p"].toInt() > 0 && password.toString() != call.args[2].toString()) {
    throw Refusal{kWrongPassword, "The password is wrong."};
  }
  return joined(player, row);
});

const Handler kMatch("TeamInstanceService.matchTeam", [](Call& call) -> Value {
  Player& player = call.player();
  // The first open team of the asked group is taken. Locked teams are passed over, as a match
  // brings no password, and so are those that already count four.
  for (const Value& row : player.get(concat("teamInstance.lists.", call.args[1].toInt()))) {
    if (row["h_p"].toInt() <= 0 && row["num"].toInt() < kSeats) return joined(player, row);
  }
  throw Refusal{kNoTeam, "No team is waiting."};
});

const Handler kCreate("TeamInstanceService.createTeam", [](Call& call) -> Value {
  Player& player = call.player();
  // The creator sits in seat 1 and is ready from the start, unlike those who join.
  Value members = Value::object({{"1", self(player, true)}, {"2", ""}, {"3", ""}, {"4", ""}});
  // Whether a third argument came decides the lock: with it the password is stored and h_p is 1,
  // without it h_p is 0 and joinLeader asks for none. The password lies under the team's id, where
  // joinLeader looks for it.
  if (call.args.size() > 2) player.set(concat("teamInstance.passwords.", kOwnTeam), call.args[2]);
  return room(player, Value::object({{"id", kOwnTeam},
                                     {"no", kOwnSlot},
                                     {"uid", player.id()},
                                     {"instance_id", call.args[1]},
                                     {"support", 0},
                                     {"h_p", call.args.size() > 2 ? 1 : 0},
                                     {"member", members}}));
});

const Handler kInTeam("TeamInstanceService.inTeam", [](Call& call) -> Value {
  const Value team = call.player().get("teamInstance.team");
  if (team.isNull()) throw Refusal{kNoTeam, "You are in no team."};
  return Value::object({{"info", team}});
});

Value leave(Call& call) {
  Value team = call.player().get("teamInstance.team");
  // A member who leaves has his seat emptied and the change shared with the rest before his own
  // copy is dropped. With no team at all this part is skipped and the call still succeeds, so
  // leaving twice does no harm.
  if (team.isContainer() && team["uid"].toInt() != call.player().id()) {
    Value members = team["member"];
    for (const auto& [seat, member] : team["member"].entries()) {
      if (member.isContainer() && member["uid"].toInt() == call.player().id()) members.set(seat, "");
    }
    team.set("member", members);
    share(call, team);
  }
  call.player().erase("teamInstance.team");
  call.player().set("teamInstance.team_id", 0);
  return Value::object();
}

// The hero that fights for the player: the room answers with the team, unchanged.
const Handler kChangeDizi("TeamInstanceService.changeDizi", [](Call& call) -> Value {
  // Being in no team gives an empty answer here, where kInTeam refuses.
  const Value team = call.player().get("teamInstance.team");
  return team.isNull() ? Value::object() : Value::object({{"info", team}});
});

const Handler kGiveUp("TeamInstanceService.giveUpTeam", leave);
const Handler kLeave("TeamInstanceService.leaveTeam", leave);

// The seat of a player in the team, or the empty text.
std::string seatOf(const Player& player, int uid) {
  // The seat comes back as text because it is a key of the member object, and so the empty text
  // can stand for not found.
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (player.get(concat("teamInstance.team.member.", seat, ".uid")).toInt() == uid) return std::to_string(seat);
  }
  return {};
}

Value setReady(Call& call, int ready) {
  Player& player = call.player();
  const std::string seat = seatOf(player, player.id());
  if (seat.empty()) throw Refusal{kNoTeam, "You are in no team."};
  player.set(concat("teamInstance.team.member.", seat, ".ready"), ready);
  // The team is read again after the change, since share sends exactly the value it is given.
  share(call, player.get("teamInstance.team"));
  return Value::object();
}

const Handler kReady("TeamInstanceService.ready", [](Call& call) { return setReady(call, 1); });
const Handler kUnready("TeamInstanceService.unReady", [](Call& call) { return setReady(call, 0); });

const Handler kKick("TeamInstanceService.kickUser", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string seat = seatOf(player, call.args[1].toInt());
  if (seat.empty()) return Value::object();
  // Read before the seat is emptied, and needed afterwards only for its id.
  const Value team = player.get("teamInstance.team");
  player.set(concat("teamInstance.team.member.", seat), "");
  share(call, player.get("teamInstance.team"));
  // share passes over the player put out, as he no longer has a seat, so he is cleared and told
  // here. The ids are compared first so that someone who has meanwhile gone to a team with another
  // id keeps it.
  if (Player* out = call.findPlayer(call.args[1].toInt()); out && out->get("teamInstance.team.id") == team["id"]) {
    out->erase("teamInstance.team");
    out->set("teamInstance.team_id", 0);
    call.pushTo(*out, notice(kPutOut, team["id"]));
  }
  return Value::object();
});

const Handler kOrder("TeamInstanceService.changeOrder", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string from = concat("teamInstance.team.member.", call.args[1].toInt());
  const std::string to = concat("teamInstance.team.member.", call.args[2].toInt());
  // The first seat's content is held aside because the next line overwrites it. A free seat swaps
  // like a taken one, so a member can also be moved to an empty place.
  const Value moved = player.get(from);
  player.set(from, player.get(to));
  player.set(to, moved);
  return Value::object();
});

const Handler kSupport("TeamInstanceService.support", [](Call& call) -> Value {
  Player& player = call.player();
  // Payment comes first, so a refusal for want of gold leaves the team without the inspiration.
  call.pay("gold", kInspireGold);
  player.set("teamInstance.team.support", 1);
  return Value::object({{"info", player.get("teamInstance.team")}});
});

const Handler kFight("TeamInstanceService.fight", [](Call& call) -> Value {
  call.pay("physical", kFightStamina);
  call.player().add("teamInstance.fight_num", -1);
  return Value::object({{"cost_physical", kFightStamina}, {"cost_gold", 0}, {"pk_id", kReport}});
});

// Each refresh turns the offer on by one grade; the first of the day is free.
const Handler kRefresh("TeamInstanceService.refreshInstance", [](Call& call) -> Value {
  Player& player = call.player();
  // The price is read before it is replaced below, so the answer reports what this refresh cost
  // and need_gold what the next one will. At 0 nothing is paid.
  const int price = player.get("teamInstance.need_gold").toInt();
  if (price > 0) call.pay("gold", price);
  for (int k = 1; k <= 3; ++k) {
    const std::string path = concat("teamInstance.offer.instance_", k);
    const int id = player.get(path).toInt();
    // The thousands stay and the last three digits run 1, 2, 3 and back to 1: 2001 becomes 2002,
    // and 2003 becomes 2001, as 3 % 3 + 1 is 1.
    player.set(path, id - id % 1000 + id % 1000 % 3 + 1);
    // A changed instance starts again with its fight mark at 0.
    player.set(concat("teamInstance.offer.instance_fight_", k), 0);
  }
  player.set("teamInstance.need_gold", kRefreshGold);
  return Value::object({{"cost_gold", price},
                        {"info", player.get("teamInstance.offer")},
                        {"need_gold", player.get("teamInstance.need_gold")}});
});

}  // namespace
}  // namespace standin
