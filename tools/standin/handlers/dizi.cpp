// The line-up and what the disciples carry, kept in the flat lists "disciples", "equipment", "skills" and "innerArts".
#include "platform/data/Strings.h"
#include "standin/Cards.h"
#include "standin/Handler.h"
#include "standin/Power.h"

namespace standin {
namespace {

constexpr const char* kStats[] = {"hp", "attack", "defense", "shenfa", "bone", "in_force"};

// Gear and skills are carried alike, under different keys.
struct Goods {
  const char* list;
  const char* idKey;
  const char* carrierKey;
};
constexpr Goods kGear{"equipment", "id", "position_id"};
constexpr Goods kSkills{"skills", "system_skill_id", "user_npc_id"};

template <class Test>
Value select(const Player& player, const char* list, Test wanted) {
  Value chosen = Value::list({});
  for (const Value& entry : player.get(list)) {
    if (wanted(entry)) chosen.push(entry);
  }
  return chosen;
}

Value carriedBy(const Player& player, const Goods& goods, int npcID) {
  return select(player, goods.list, [&](const Value& thing) { return thing[goods.carrierKey].toInt() == npcID; });
}

std::string pathOf(const Player& player, const char* list, const char* key, const Value& id) {
  const std::string path = player.find(list, key, id);
  if (path.empty()) throw Refusal{1, "That is not yours."};
  return path;
}

// The disciple whom a request names after the player's id.
class Carrier {
 public:
  Carrier(Player& player, int id) : player_(player), id_(id), path_(pathOf(player, "disciples", "id", id)) {}
  explicit Carrier(Call& call) : Carrier(call.player(), call.args[1].toInt()) {}

  Value get(const std::string& key) const { return player_.get(path_ + "." + key); }
  void set(const std::string& key, Value value) { player_.set(path_ + "." + key, std::move(value)); }
  Value record() const { return player_.get(path_); }

  Value body() const {
    return Value::object({{"user_npc_id", id_},
                          {"zhuangbei", Value::object({{"zhuangbei", carriedBy(player_, kGear, id_)}})},
                          {"skill", Value::object({{"skill", carriedBy(player_, kSkills, id_)}})},
                          {"xinfa", get("xinfa")}});
  }

  // What holds the slot that `thing` would take; undefined for a free slot.
  Value occupant(const Goods& goods, const Value& thing, int slot) const {
    for (const Value& worn : carriedBy(player_, goods, id_)) {
      if (worn["position"].toInt() == slot && worn["matter_type"].toInt() == thing["matter_type"].toInt()) return worn;
    }
    return {};
  }

  // Whatever held the slot goes where the thing came from. Slot 0 takes it off.
  void place(const Goods& goods, const Value& thingID, int slot) {
    const Value thing = player_.get(pathOf(player_, goods.list, goods.idKey, thingID));
    if (const Value other = occupant(goods, thing, slot); !other.isNull()) put(goods, other, thing["position"].toInt());
    put(goods, thing, slot);
  }

  // Gives the art that he held before, or 0.
  int wearArt(int art) {
    const int former = get("xinfa.max_xinfa").toInt();
    Value free = select(player_, "innerArts", [&](const Value& id) { return id.toInt() != art; });
    if (former > 0) free.push(former);
    player_.set("innerArts", free);
    set("xinfa", art > 0 ? Value::object({{"max_xinfa", art}, {"valid_xinfa", art}}) : Value::list({}));
    set("has_xinfa", art > 0 ? 1 : 0);
    return former;
  }

  void takeAllOff() {
    for (const Goods* goods : {&kGear, &kSkills}) {
      for (const Value& thing : carriedBy(player_, *goods, id_)) put(*goods, thing, 0);
    }
    wearArt(0);
  }

  // Puts free things into his empty slots, in the order in which they are listed.
  void fillUp(const Goods& goods) {
    for (const Value& thing : carriedBy(player_, goods, 0)) {
      if (get("smart.used").toInt() + thing["need_smart"].toInt() > get("smart.max").toInt()) continue;
      if (levelNeeded(thing) > get("level").toInt()) continue;
      const int kind = thing["matter_type"].toInt();
      for (int slot = 1; slot <= (kind == 1 || kind == 2 ? 1 : 3); ++slot) {
        if (!occupant(goods, thing, slot).isNull()) continue;
        put(goods, thing, slot);
        break;
      }
    }
  }

 private:
  // The disciple's level that a piece of gear asks for, as the bag's goods describe it; a skill asks for none.
  int levelNeeded(const Value& thing) const {
    return player_.get(concat("goods.pieces.", thing["sys_matter_id"].toString(), ".need_user_npc_level")).toInt();
  }

  void put(const Goods& goods, const Value& thing, int slot) {
    const std::string path = pathOf(player_, goods.list, goods.idKey, thing[goods.idKey]);
    const int gained = (slot > 0) - (player_.get(path + ".position").toInt() > 0);
    player_.set(path + ".position", slot);
    player_.set(path + "." + goods.carrierKey, slot > 0 ? id_ : 0);
    for (const char* stat : kStats) player_.add(concat(path_, ".", stat), gained * thing[stat].toInt());
    player_.add(path_ + ".smart.used", gained * thing["need_smart"].toInt());
    set(&goods == &kGear ? "has_zhuangbei" : "has_skill", carriedBy(player_, goods, id_).empty() ? 0 : 1);
  }

  Player& player_;
  int id_;
  std::string path_;
};

bool fights(const Value& disciple) { return disciple["position"].toInt() > 0; }
bool cheers(const Value& disciple) { return disciple["location_value"].toInt() > 0; }

Value outfitAnswer(Call& call, const Carrier& carrier) {
  power::push(call);
  return Value::object({{"npc", carrier.body()}, {"npc_info", Value::object({{"basic", carrier.record()}})}});
}

// The player's alliance as his disciples' box tells it: the level that the alliance screen shows, and the bonuses of
// that level, which each disciple has; outside an alliance, level 0 and no bonus.
bool inAlliance(const Player& player) { return player.get("alliance.id").toInt() != 0; }

Value withAllianceBonus(const Player& player, Value disciples) {
  const Value bonus =
      inAlliance(player) ? player.get("alliance.bonus") : Value::object({{"hp", 0}, {"attack", 0}, {"defense", 0}});
  Value each = Value::list({});
  for (Value disciple : disciples) each.push(disciple.set("alliance_attr", bonus));
  return each;
}

const Handler kInfo("DiziService.getInfo", [](Call& call) -> Value {
  Player& player = call.player();
  const Value fighters = withAllianceBonus(player, select(player, "disciples", fights));
  Value bodies = Value::list({});
  for (const Value& fighter : fighters) bodies.push(Carrier(player, fighter["id"].toInt()).body());
  return call.data()
      .set("dizi", fighters)
      .set("alliance_level", inAlliance(player) ? player.get("alliance.level").toInt() : 0)
      .set("dizi_info", bodies)
      .set("dizi_count", static_cast<int>(player.get("disciples").size()))
      .set("pet", select(player, "pets", [](const Value& pet) { return pet["pet_position"].toInt() > 0; }));
});

const Handler kOthers("DiziService.getUnfightDizi", [](Call& call) -> Value {
  const auto rests = [](const Value& disciple) { return !fights(disciple) && !cheers(disciple); };
  return Value::object({{"dizi", withAllianceBonus(call.player(), select(call.player(), "disciples", rests))}});
});

const Handler kCheering("DiziService.getFormationDizi", [](Call& call) -> Value {
  return Value::object({{"dizi", withAllianceBonus(call.player(), select(call.player(), "disciples", cheers))}});
});

// A player's line-up as his card shows it, in an alliance.
Value ownLineUp(Player& owner, const Value& written) {
  Value places = Value::list({nullptr, nullptr, nullptr});
  for (const Value& fighter : select(owner, "disciples", fights)) {
    Value entry = merged(fighter, Carrier(owner, fighter["id"].toInt()).body());
    entry.set("alliance_attr", written["alliance_attr"]);
    places.set(fighter["position"].toInt() - 1, entry);
  }
  return Value::object({{"npc", places}, {"pet", owner.get("pets")}});
}

// The written lists of other players, each with his level: the ladder's cliff, its first ten and the opponents.
struct Roster {
  const char* request;
  const char* list;
};
constexpr Roster kRosters[] = {{"LadderService.ladderLogin", "top10"}, {"LadderService.ladderLogin", "opponent"}};

// The entry of a written list that shows the player, or undefined.
Value listedEntry(Call& call, int uid) {
  for (const Roster& roster : kRosters) {
    for (const Value& entry : call.data(roster.request)[roster.list]) {
      if (entry["uid"].toInt() == uid) return call.expand(entry);
    }
  }
  return {};
}

// The level of a player whom a written list shows, or, for one that none shows, a level that his id gives.
int levelOf(const Value& listed, int uid) {
  return listed["level"].toInt() > 0 ? listed["level"].toInt() : 30 + uid % 70;
}

// A player whom a written list shows leads his line-up himself, as his sect leader, under the name and with the face
// that the list shows him with.
// A hero of the pool who bears his name already stands in the line-up as the hero whom he took the lead from, so that
// no two fighters share a name and a face.
void ledByHimself(Value& lineUp, const Value& listed) {
  if (!listed.isObject() || lineUp["npc"].empty()) return;
  Value fighters = lineUp["npc"];
  const Value displaced = fighters[0];
  Value leader = displaced;
  leader.set("user_npc_name", listed["zm_name"]).set("type", 1);
  if (listed["zm_icon_id"].toInt() > 0) {
    leader.set("system_npc_id", listed["zm_icon_id"]).set("icon_id", listed["zm_icon_id"]);
  }
  fighters.set(static_cast<int64_t>(0), leader);
  for (int64_t place = 1; place < static_cast<int64_t>(fighters.size()); ++place) {
    Value fighter = fighters[place];
    if (fighter["user_npc_name"].toString() != listed["zm_name"].toString()) continue;
    fighter.set("user_npc_name", displaced["user_npc_name"])
        .set("system_npc_id", displaced["system_npc_id"])
        .set("icon_id", displaced["icon_id"]);
    fighters.set(place, fighter);
  }
  lineUp.set("npc", fighters);
}

// A player whom the stand-in keeps no state for fields three distinct heroes of the written pool, picked by his id, at
// his level; their stats grow by a tenth of the pool's with each level. Each wears the written gear and has the
// written combination bonuses, and the written pets follow them.
Value madeLineUp(int uid, int level, const Value& written) {
  const Value& pool = written["heroes"];
  const int count = static_cast<int>(pool.size());
  Value places = Value::list();
  for (int place = 0; place < 3 && place < count; ++place) {
    Value hero = pool[(uid + place) % count];
    for (const char* stat : kStats) hero.set(stat, hero[stat].toInt() * (10 + level) / 10);
    const int id = uid * 10 + place + 1;
    Value gear = Value::list();
    for (Value piece : written["gear"]) gear.push(piece.set("id", id * 10 + gear.size() + 1).set("position_id", id));
    places.push(hero.set("id", id)
                    .set("icon_id", hero["system_npc_id"])
                    .set("level", level)
                    .set("type", 2)
                    .set("position", place + 1)
                    .set("user_npc_id", id)
                    .set("alliance_attr", written["alliance_attr"])
                    .set("dizi_buff", written["dizi_buff"])
                    .set("zhuangbei", Value::object({{"zhuangbei", gear}}))
                    .set("skill", Value::object({{"skill", Value::list()}}))
                    .set("xinfa", Value::list()));
  }
  return Value::object({{"npc", places}, {"pet", written["pets"]}});
}

// The player asked for is the last argument.
Value askedCard(Call& call) { return lineUpCard(call, call.args[call.args.size() - 1].toInt()); }

const Handler kCard("LianGongService.showOtherPlayerInfo", askedCard);
const Handler kTournamentCard("ServerPkService.showInfo", askedCard);

const Handler kFreeGear("DiziService.getUnusedZhuangbei",
                        [](Call& call) { return carriedBy(call.player(), kGear, 0); });
const Handler kFreeSkills("DiziService.getUnusedSkill",
                          [](Call& call) { return carriedBy(call.player(), kSkills, 0); });
const Handler kBody("LianGongService.getNPCInfo", [](Call& call) { return Carrier(call).body(); });

const Handler kPosition("LianGongService.setNPCPosition", [](Call& call) -> Value {
  Carrier mover(call);
  const int position = call.args[2].toInt();
  if (const std::string other = call.player().find("disciples", "position", position); position > 0 && !other.empty()) {
    call.player().set(other + ".position", mover.get("position"));
  }
  mover.set("position", position);
  power::push(call);  // The line-up's power is its fighters'.
  return Value::object({{"user_npc_id", call.args[1]}, {"to_pos", position}});
});

const Handler kSetGear("LianGongService.setZhuangbeiPosition", [](Call& call) -> Value {
  Carrier carrier(call);
  carrier.place(kGear, call.args[2], call.args[3].toInt());
  power::push(call);
  return Value::object({{"user_npc_id", call.args[1]},
                        {"user_matter_id", call.args[2]},
                        {"position", call.args[3]},
                        {"npc_basic", carrier.record()}});
});

const Handler kSetSkill("LianGongService.setSkillPositions", [](Call& call) -> Value {
  Carrier carrier(call);
  carrier.place(kSkills, call.args[2], call.args[3].toInt());
  return carrier.body()
      .set("sys_skill_id", call.args[2])
      .set("position", call.args[3])
      .set("smart", carrier.get("smart"));
});

const Handler kSetArt("XinfaService.setPosition", [](Call& call) -> Value {
  Carrier carrier(call);
  carrier.wearArt(call.args[2].toInt());
  return Value::object(
      {{"user_npc_id", call.args[1]}, {"sys_xinfa_id", call.args[2]}, {"xinfa", carrier.get("xinfa")}});
});

const Handler kRemoveArt("XinfaService.cancelPosition", [](Call& call) -> Value {
  return Value::object({{"user_npc_id", call.args[1]}, {"sys_xinfa_id", Carrier(call).wearArt(0)}});
});

const Handler kAllOff("LianGongService.allDown", [](Call& call) -> Value {
  Carrier carrier(call);
  carrier.takeAllOff();
  return outfitAnswer(call, carrier);
});

const Handler kAllOn("LianGongService.allUp", [](Call& call) -> Value {
  Carrier carrier(call);
  carrier.fillUp(kGear);
  carrier.fillUp(kSkills);
  if (carrier.get("xinfa").empty()) carrier.wearArt(call.player().get("innerArts.0").toInt());
  return outfitAnswer(call, carrier);
});

}  // namespace

Value lineUpCard(Call& call, int uid) {
  const Value written = call.data("LianGongService.showOtherPlayerInfo");
  Player* owner = call.findPlayer(uid);
  Value lineUp;
  if (owner) {
    lineUp = ownLineUp(*owner, written);
  } else {
    const Value listed = listedEntry(call, uid);
    lineUp = madeLineUp(uid, levelOf(listed, uid), written);
    ledByHimself(lineUp, listed);
  }
  return lineUp.set("alliance_id", written["alliance_id"]).set("alliance_name", written["alliance_name"]);
}

}  // namespace standin
