// The inn. Served guests leave, rooms fill, count down and empty, attracts bring the next guests of a waiting line,
// and every service pays its silver and inn experience; the steward runs for a fixed while.
#include <algorithm>

#include "standin/Drops.h"
#include "standin/Handler.h"
#include "standin/OwnFights.h"

namespace standin {
namespace {

constexpr int kNoSuchGuest = 1, kNoRoom = 1, kNotYet = 1;
constexpr int kRoomPrice = 100;
constexpr int kAttractWait = 25;
constexpr int kRestTime = 20;
constexpr int kStewardRun = 125;
// The food guest's two special dishes, of which a lavish treat serves one each.
constexpr const char* kSpecialDishes[] = {"97100005", "97100006"};

Value inn(Call& call, std::string_view path) { return call.player().get(concat("inn.", path)); }

// An occupied room whose guest's time has run out is dirty.
void settleRooms(Call& call) {
  Value rooms = inn(call, "rooms");
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    Value room = rooms[i];
    if (room["status"].toInt() != 2) continue;
    if (room["until"].toNumber() == 0) room.set("until", call.now() + room["cd_time"].toNumber());
    const double left = room["until"].toNumber() - call.now();
    if (left <= 0) {
      room.set("status", 3);
      room.set("cd_time", 0);
    } else {
      room.set("cd_time", static_cast<int>(left));
    }
    rooms.set(static_cast<int64_t>(i), room);
  }
  call.player().set("inn.rooms", rooms);
}

// The plaque's time left, which runs down between openings and across restarts.
constexpr char kPlaqueClock[] = "inn.base_info.effect_last_time";

// The inn as it stands now: each answer that tells the rooms tells their clocks as they have run, not as they stood
// when the inn was last opened.
Value info(Call& call) {
  settleRooms(call);
  Value base = inn(call, "base_info");
  base.set("effect_last_time", call.secondsLeft(kPlaqueClock));
  return Value::object({{"base_info", base},
                        {"room_list", inn(call, "rooms")},
                        {"room_max_num", inn(call, "room_max_num")},
                        {"npc_list", inn(call, "guests")}});
}

int guestIndex(Call& call, int id) {
  const Value guests = inn(call, "guests");
  for (std::size_t i = 0; i < guests.size(); ++i) {
    if (guests[i]["id"].toInt() == id) return static_cast<int>(i);
  }
  throw Refusal{kNoSuchGuest, "That guest has left."};
}

Value removeGuest(Call& call, int id) {
  Value guests = inn(call, "guests");
  const int at = guestIndex(call, id);
  const Value guest = guests[at];
  Value::List left = guests.toList();
  left.erase(left.begin() + at);
  call.player().set("inn.guests", Value(left));
  return guest;
}

// What a service earns: the silver that the wine or the dish offered, and otherwise by the guest's grade, and the
// service's award, given as it is told; the inn levels up as its experience fills.
Value earn(Call& call, int grade, Value extra = Value::object(), bool awarded = true) {
  const int silver = extra.has("silver") ? extra["silver"].toInt() : 100 + grade * 40;
  const int exp = 5 + grade * 2;
  call.player().add("user_info.silver", silver);
  const Value award = awarded ? drops::move(call, inn(call, "serviceAward")) : Value::list();
  Player& player = call.player();
  player.add("inn.base_info.today_all_silver", silver);
  const double gained = player.add("inn.base_info.inn_exp", exp);
  Value record = merged(Value::object({{"silver", silver}, {"exp", exp}, {"award", award}}), extra);
  if (gained >= player.get("inn.base_info.inn_next_exp").toNumber()) {
    player.add("inn.base_info.inn_level", 1);
    player.set("inn.base_info.inn_exp", 0);
    record.set("levelup", 1);
  }
  return record;
}

Value served(Call& call, int id, Value extra = Value::object(), bool awarded = true) {
  const Value guest = removeGuest(call, id);
  // The inn's state is told after the service has paid, so that its bar shows the experience just earned.
  const Value record =
      earn(call, guest["colors"].toInt(), merged(Value::object({{"delete_npc_id", id}}), extra), awarded);
  Value content = info(call);
  content.set("change_info", record);
  return content;
}

// Guests wait in a line; an attract brings the next few to the floor.
int attract(Call& call, int count) {
  Player& player = call.player();
  Value line = inn(call, "line");
  Value guests = inn(call, "guests");
  int brought = 0;
  for (; brought < count && !line.empty(); ++brought) {
    Value guest = line[0];
    guest.set("id", player.add("inn.nextGuestId", 1));
    guests.push(guest);
    // The line goes round, so that attracts never run dry.
    Value::List rest = line.toList();
    rest.erase(rest.begin());
    rest.push_back(guest);
    line = Value(rest);
  }
  player.set("inn.guests", guests);
  player.set("inn.line", line);
  return brought;
}

const Handler kInfo("InnService.getInfo", [](Call& call) -> Value {
  settleRooms(call);
  Value content = info(call);
  content.set("tequan", inn(call, "tequan"));
  content.set("tequan_steward", inn(call, "tequan_steward"));
  content.set("friend", inn(call, "gifts"));
  call.player().set("inn.gifts", Value::list());
  const double until = inn(call, "steward.until").toNumber();
  content.set("steward_status", until == 0 ? 0 : until > call.now() ? 1 : 2);
  return content;
});

const Handler kRefresh("InnService.refreshKezhan", [](Call& call) -> Value {
  Player& player = call.player();
  if (player.get("inn.base_info.cd_time").toInt() > 0 && player.get("inn.waitUntil").toNumber() > call.now())
    throw Refusal{kNotYet, "The guests are still on their way."};
  const int brought = attract(call, 3);
  player.add("inn.base_info.today_refresh_num", 1);
  player.set("inn.base_info.cd_time", kAttractWait);
  player.set("inn.waitUntil", call.now() + kAttractWait);
  Value content = info(call);
  content.set("new_count", brought);
  return content;
});

const Handler kGoldAttract("InnService.goldReflashNpc", [](Call& call) -> Value {
  const int price = call.data("InnService.reflashNeedGold")["need_gold"].toInt();
  call.pay("gold", price);
  attract(call, 3);
  return Value::object({{"npc_list", inn(call, "guests")}, {"cost_gold", price}});
});

const Handler kClearCd("InnService.clearCd", [](Call& call) -> Value {
  const int price = call.data("InnService.clearCdGold")["need_gold"].toInt();
  call.pay("gold", price);
  call.player().set("inn.base_info.cd_time", 0);
  call.player().set("inn.waitUntil", 0);
  Value content = info(call);
  content.set("cost_gold", price);
  return content;
});

const Handler kOpenRoom("InnService.openRoomByGold", [](Call& call) -> Value {
  if (call.args[1].toInt() == 0) return Value::object({{"gold_cost", kRoomPrice}});
  Player& player = call.player();
  if (static_cast<int>(inn(call, "rooms").size()) >= inn(call, "room_max_num").toInt())
    throw Refusal{kNoRoom, "Every room is open."};
  call.pay("gold", kRoomPrice);
  player.append("inn.rooms", Value::object({{"id", player.add("inn.nextRoomId", 1)}, {"status", 1}, {"cd_time", 0}}));
  return Value::object(
      {{"gold_cost", kRoomPrice}, {"room_list", inn(call, "rooms")}, {"room_max_num", inn(call, "room_max_num")}});
});

const Handler kRest("InnService.rest", [](Call& call) -> Value {
  settleRooms(call);
  Value rooms = inn(call, "rooms");
  const int guest = call.args[1].toInt();
  const std::string name = inn(call, "guests")[guestIndex(call, guest)]["name"].toString();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i]["status"].toInt() != 1) continue;
    Value room = rooms[i];
    room.set("status", 2);
    room.set("cd_time", kRestTime);
    room.set("until", call.now() + kRestTime);
    room.set("npc_name", name);
    rooms.set(static_cast<int64_t>(i), room);
    call.player().set("inn.rooms", rooms);
    return served(call, guest, Value::object({{"room_id", room["id"]}, {"cd_time", kRestTime}}));
  }
  throw Refusal{kNoRoom, "No room is free."};
});

const Handler kClean("InnService.clean", [](Call& call) -> Value {
  settleRooms(call);
  Value rooms = inn(call, "rooms");
  const int id = call.args[1].toInt();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (rooms[i]["id"].toInt() != id) continue;
    if (rooms[i]["status"].toInt() != 3) throw Refusal{kNotYet, "The room is not ready to clean."};
    Value room = rooms[i];
    room.set("status", 1);
    room.erase("npc_name");
    rooms.set(static_cast<int64_t>(i), room);
    call.player().set("inn.rooms", rooms);
    // As for a guest served, the inn's state is told after the cleaning has paid.
    const Value record = earn(call, 3, Value::object({{"room_id", id}}));
    Value content = info(call);
    content.set("change_info", record);
    if (const Value letters = inn(call, "letters"); !letters.empty()) {
      const int turn = static_cast<int>(call.player().add("inn.lettersGiven", 1)) - 1;
      content.set("letter", letters[turn % static_cast<int>(letters.size())]);
    }
    return content;
  }
  throw Refusal{kNoRoom, "No such room."};
});

const Handler kDrink("InnService.drink", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  guestIndex(call, id);
  if (call.args.size() < 3) {
    return Value::object({{"event_type", 0}, {"npc_id", id}, {"drink", inn(call, "drink")}});
  }
  const std::string wine = call.args[2].toString();
  if (wine != "0") {
    if (inn(call, concat("drink.", wine, ".num")).toInt() <= 0) throw Refusal{1, "That wine is gone."};
    call.player().add(concat("inn.drink.", wine, ".num"), -1);
  }
  Value content = served(call, id, Value::object({{"silver", inn(call, concat("drink.", wine, ".silver"))}}));
  content.set("event_type", 1);
  return content;
});

const Handler kEat("InnService.eatFood", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  guestIndex(call, id);
  const int choice = call.args[2].toInt();
  if (choice < 0) {
    return merged(inn(call, "eat"), Value::object({{"event_type", 0}, {"npc_id", id}}));
  }
  // The lavish treat serves one of each special dish from the inn's stock, and only while both are left.
  if (choice == 1) {
    for (const char* dish : kSpecialDishes) {
      if (inn(call, concat("eat.food.", dish, ".num")).toInt() <= 0)
        throw Refusal{kNotYet, "A special dish has run out."};
    }
    for (const char* dish : kSpecialDishes) call.player().add(concat("inn.eat.food.", dish, ".num"), -1);
  }
  Value content =
      served(call, id, Value::object({{"silver", inn(call, choice == 0 ? "eat.silver" : "eat.silver_great")}}));
  content.set("event_type", 2);
  return content;
});

const Handler kTalk("InnService.npc", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  const Value guest = inn(call, "guests")[guestIndex(call, id)];
  if (!guest.has("pk_id")) {
    Value content = served(call, id);
    content.set("sys_npc_id", guest["sys_npc_id"]);
    return content;
  }
  // A troublemaker is fought, not served: the fight's award, which the inn shows once the fight is over, is what he
  // pays, and nothing else. The inn used to pay the service untold and then tell of an award never given. It is paid
  // as the fight's report is played, which tells it: a report refused, the fight is not fought and pays nothing.
  const int pk = guest["pk_id"].toInt();
  const std::string path = concat("battles.", pk, ".extra.award2");
  Player& player = call.player();
  Value award = player.get(path);
  if (award.isObject()) {
    removeGuest(call, id);
    const double silver = award["silver"].toNumber();
    Value pay = Value::object(
        {{"add", Value::object({{"user_info.silver", silver}, {"inn.base_info.today_all_silver", silver}})},
         {"set", Value::object()},
         {"drops", award["award"]}});
    if (const Value up = award["levelup"]; up.isObject()) {
      pay.set("set", Value::object({{"inn.base_info.inn_level", up["level"]},
                                    {"inn.base_info.inn_exp", up["exp"]},
                                    {"inn.base_info.inn_next_exp", up["inn_next_exp"]}}));
    } else {
      pay.set("add", merged(pay["add"], Value::object({{"inn.base_info.inn_exp", award["exp"].toNumber()}})));
    }
    fights::oweAtReport(call, pk, pay);
  } else {
    award = served(call, id)["change_info"];
    if (award.has("levelup")) {
      const Value base = inn(call, "base_info");
      award.set("levelup",
                Value::object(
                    {{"level", base["inn_level"]}, {"exp", base["inn_exp"]}, {"inn_next_exp", base["inn_next_exp"]}}));
    }
    player.set(path, award);
  }
  Value content = info(call);
  content.set("sys_npc_id", guest["sys_npc_id"]);
  content.set("pk_id", guest["pk_id"]);
  return content;
});

const Handler kBuyEffect("InnService.buyEffect", [](Call& call) -> Value {
  const Value offer = inn(call, "plaque");
  call.pay("gold", offer["price"].toInt());
  call.setClock(kPlaqueClock, offer["seconds"].toNumber());
  call.player().set("inn.base_info.effect_name", offer["name"]);
  call.player().set("inn.base_info.effect_type", offer["type"]);
  call.player().add("user_info.credit", offer["credit"].toNumber());
  Value content = info(call);
  content.set("gold", call.player().get("user_info.gold"));
  content.set("add_credit", offer["credit"]);
  return content;
});

// ---- Friends' visits.

// A friend leaves his present once: a visit opened again, as after a visit left before its return gift, finds that he
// has gone on his way.
const Handler kFriend("InnService.friend", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  const std::string opened = concat("inn.guests.", guestIndex(call, id), ".opened");
  if (call.player().get(opened).toInt() == 1) {
    removeGuest(call, id);
    throw Refusal{kNoSuchGuest, "Your friend has already gone on his way.", true};
  }
  call.player().set(opened, 1);
  return inn(call, "visit");
});

const Handler kFriendChoice("InnService.friendChooseReturnIn", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  // A friend's visit yields silver and experience; the inn shows it no award.
  Value content = served(call, id, Value::object(), false);
  return Value::object({{"change_info", content["change_info"]}});
});

// ---- The shop. A refresh marks the goods unsold again.

// The mystery shop's list changes by itself when its clock runs out, and the clock starts again for the next list.
constexpr double kShopPeriod = 2 * 3600;

void restock(Call& call) {
  for (const std::string& id : inn(call, "shop.items").keys())
    call.player().set(concat("inn.shop.items.", id, ".buy"), 0);
}

Value shopAnswer(Call& call) {
  const double left = call.secondsLeft("inn.shop.cd", kShopPeriod);
  const double listUntil = call.now() + left;
  const Value kept = inn(call, "shop.listUntil");
  if (kept.toNumber() != listUntil) {
    if (!kept.isUndefined()) restock(call);
    call.player().set("inn.shop.listUntil", listUntil);
  }
  return Value::object({{"shop", Value::object({{"items", inn(call, "shop.items")}, {"cd_time", left}})},
                        {"need_gold", inn(call, "shop.refreshGold")}});
}

const Handler kShop("InnService.shop", [](Call& call) -> Value { return shopAnswer(call); });

const Handler kBuyItem("InnService.buyItem", [](Call& call) -> Value {
  const std::string id = call.args[1].toString();
  const Value item = inn(call, concat("shop.items.", id));
  if (item.isNull() || item["buy"].toInt() != 0) throw Refusal{1, "That is sold."};
  call.pay("silver", item["price"].toNumber());
  call.player().set(concat("inn.shop.items.", id, ".buy"), 1);
  Value content = shopAnswer(call);
  content.set("cost_silver", item["price"]);
  // Bought goods reach the bag as the award tells them.
  content.set("award", drops::move(call, Value::list({inn(call, concat("shop.goods.", id))})));
  return content;
});

const Handler kShopRefresh("InnService.goldRefreshShop", [](Call& call) -> Value {
  call.pay("gold", inn(call, "shop.refreshGold").toNumber());
  restock(call);
  call.player().add("inn.shop.refreshes", 1);
  return shopAnswer(call);
});

// ---- Dice. The throws come from a list in turn; a guest keeps its last throw.

Value diceAnswer(Call& call, int id) {
  const Value game = inn(call, concat("dice.", id));
  return Value::object(
      {{"dice_info",
        Value::object({{"dice_info", game["dice"].isNull() ? Value::list() : game["dice"]},
                       {"win_count", game["win"]},
                       {"need_gold", inn(call, "diceRules.need_gold")},
                       {"luck_count", game["luck"].isNull() ? inn(call, "diceRules.luck") : game["luck"]}})},
       {"silver_list", inn(call, "diceRules.silver_list")}});
}

const Handler kGetDice("InnService.getDice", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  guestIndex(call, id);
  return diceAnswer(call, id);
});

const Handler kDice("InnService.dice", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  guestIndex(call, id);
  Player& player = call.player();
  const std::string game = concat("inn.dice.", id);
  int cost = 0;
  if (call.args[2].toInt() == 1) {
    const int left =
        player.get(game + ".luck").isNull() ? inn(call, "diceRules.luck").toInt() : player.get(game + ".luck").toInt();
    if (left <= 0) throw Refusal{kNotYet, "No tries left."};
    cost = inn(call, "diceRules.need_gold").toInt();
    call.pay("gold", cost);
    player.set(game + ".luck", left - 1);
  } else if (!player.get(game + ".dice").isNull()) {
    throw Refusal{kNotYet, "The dice are thrown already."};
  }
  const Value throws = inn(call, "diceRules.throws");
  const int turn = static_cast<int>(player.add("inn.diceTurn", 1)) - 1;
  const Value thrown = throws[turn % static_cast<int>(throws.size())];
  player.set(game + ".dice", thrown["dice"]);
  player.set(game + ".win", thrown["win"]);
  Value content = diceAnswer(call, id);
  content.set("is_luck", 1);
  content.set("cost_gold", cost);
  return content;
});

const Handler kReceiveDice("InnService.receiveDice", [](Call& call) -> Value {
  const int id = call.args[1].toInt();
  const int win = inn(call, concat("dice.", id, ".win")).toInt();
  if (win <= 0) throw Refusal{kNotYet, "Nothing to collect."};
  const int silver = inn(call, "diceRules.silver_list")[std::to_string(win)].toInt();
  Value content = served(call, id);
  Value record = content["change_info"];
  call.player().add("user_info.silver", silver);
  record.set("silver", record["silver"].toInt() + silver);
  content.set("change_info", record);
  return content;
});

// ---- The steward.

Value stewardStatus(Call& call) {
  const double until = inn(call, "steward.until").toNumber();
  const int left = std::max(0, static_cast<int>(until - call.now()));
  Value status = inn(call, "steward.figures");
  status.set("left_time", left);
  const int total = status["total_num"].toInt();
  status.set("passed_num", std::min(total, (kStewardRun - left) / 60 * status["steward_num"].toInt()));
  return status;
}

// The steward's takings: the silver and the goods that his award tells, both kept.
Value endSteward(Call& call) {
  call.player().set("inn.steward.until", 0);
  Value record = inn(call, "steward.award");
  call.player().add("user_info.silver", record["silver"].toNumber());
  drops::move(call, record["award"]);
  return record;
}

const Handler kTrustee("InnService.trustee", [](Call& call) -> Value {
  const int kinds = static_cast<int>(call.args[1].size());
  const Value prices = call.data("InnService.innSteward")["need_gold"];
  const int price = kinds >= 4 ? prices[std::min(kinds, 5)].toInt() : 0;
  if (price > 0) call.pay("gold", price);
  call.player().set("inn.steward.until", call.now() + kStewardRun);
  call.player().set("inn.steward.kinds", call.args[1]);
  return Value::object({{"cost_gold", price}});
});

const Handler kStewardStatus("InnService.getStewardStatus", [](Call& call) -> Value { return stewardStatus(call); });

const Handler kStewardCd("InnService.clearStewardCD", [](Call& call) -> Value {
  const int price = 10 + stewardStatus(call)["left_time"].toInt() / 10;
  if (call.args[1].toInt() == 0) return Value::object({{"cost_gold", price}});
  call.pay("gold", price);
  return Value::object({{"cost_gold", price}, {"change_info", endSteward(call)}});
});

const Handler kAbort("InnService.abortSteward", [](Call& call) -> Value {
  call.player().set("inn.steward.until", 0);
  return Value::object({{"change_info", Value::object({{"award", Value::list()}})}});
});

const Handler kStewardAward("InnService.getStewardAward", [](Call& call) -> Value {
  // The board counts from one second short of the time left, so a claim may come a second early.
  if (inn(call, "steward.until").toNumber() > call.now() + 1) throw Refusal{kNotYet, "The steward is still at work."};
  return Value::object({{"change_info", endSteward(call)}});
});

}  // namespace
}  // namespace standin
