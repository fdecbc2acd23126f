// The pet valley: the hills with their automatic searches counted from their end times, the points and searches of
// the day, the finds of a search in the order the sample lists them, the cages, the capture bag and the store.
// Journeys script other outcomes and refusals.
#include <algorithm>
#include <cmath>

#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Serves twice: as the count argument that asks kFind for a batch, and as the most searches one
// batch may make.
constexpr int kBatch = 20;
constexpr int kFirstCaughtPet = 950;  // The ids of captured pets, after those of the sample.

// Gives the hill's path in the player's state, to which callers append a field such as ".end". An
// unknown id is refused here, so callers need no check for an empty path.
std::string hillPath(Call& call, const Value& id) {
  const std::string path = call.player().find("valley.hills", "hill_id", id);
  if (path.empty()) throw Refusal{1, "No such hill."};
  return path;
}

// The hills as the server lists them: an automatic search shows the seconds left of its end time.
Value hills(Call& call) {
  Value::List list;
  for (const Value& hill : call.player().get("valley.hills")) {
    Value shown = hill;
    // The seconds left are worked out on a copy at each listing, so the state keeps just the end
    // time. With an end of 1000 and a clock at 970.4 the hill shows 30, and past the end it shows
    // 0, while find_auto stays set until the finds are collected.
    if (hill["find_auto"].toInt() > 0) {
      shown = merged(
          shown, Value::object({{"find_auto_left", std::max(0.0, std::ceil(hill["end"].toNumber() - call.now()))}}));
    }
    list.push_back(shown);
  }
  return list;
}

const Handler kEnter("PetService.inPetHill", [](Call& call) -> Value {
  const Value valley = call.player().get("valley");
  return merged(valley, Value::object({{"hill_info", hills(call)}, {"pet_cage", valley["pet_cage"]}}));
});

// The next scripted outcome of a list, round and round.
Value nextOf(Call& call, const std::string& list) {
  const Value outcomes = call.player().get("valley." + list);
  // An empty list answers a plain type 0 and leaves the index where it was.
  if (outcomes.empty()) return Value::object({{"type", 0}});
  // One index serves both lists, so a search on either moves the other on too. The new total less
  // one is the position: with three outcomes, position 4 gives outcome 1.
  const int index = static_cast<int>(call.player().add("valley.find_index", 1)) - 1;
  return outcomes[index % static_cast<int>(outcomes.size())];
}

// Reads the state as it stands, so callers must take their costs first for the answer to show what
// remains.
Value common(Call& call) {
  Player& player = call.player();
  return Value::object({{"pet_cage", player.get("valley.pet_cage")},
                        {"today_pet_num", player.get("valley.today_pet_num")},
                        {"cost_rank", player.get("valley.cost_rank")}});
}

const Handler kFind("PetService.findPet", [](Call& call) -> Value {
  Player& player = call.player();
  const int cost = player.get("valley.cost_rank").toInt();
  // A batch uses one cage however many searches it makes, and pays need_rank for each search,
  // where a single search pays cost_rank.
  if (call.args[2].toInt() == kBatch) {
    if (player.get("valley.pet_cage").toInt() < 1) throw Refusal{1, "No cage left."};
    // At least 1, since the next step divides by it.
    const int need = std::max(1, player.get("valley.need_rank").toInt());
    // As many searches as the points cover, up to the batch: 130 points at 10 each give 13
    // searches, and 500 points give 20 and leave 300.
    const int searches = std::min(kBatch, player.get("valley.info.pet_rank").toInt() / need);
    // Both refusals come before the deductions, so a refused batch costs nothing.
    if (searches < 1) throw Refusal{1, "Not enough exploration points."};
    player.add("valley.pet_cage", -1);
    player.add("valley.info.pet_rank", -searches * need);
    Value::List results;
    for (int i = 0; i < searches; ++i) results.push_back(nextOf(call, "auto_finds"));
    return merged(common(call), Value::object({{"drop_list", results}}));
  }
  if (player.get("valley.info.pet_rank").toInt() < cost) throw Refusal{1, "Not enough exploration points."};
  player.add("valley.info.pet_rank", -cost);
  // An automatic search draws from its own list and leaves pet_id alone, unlike the search below.
  if (call.args[1].toInt() == 1) {
    return merged(merged(common(call), nextOf(call, "auto_finds")), Value::object({{"is_auto", 1}}));
  }
  const Value found = nextOf(call, "finds");
  // A find of type 2 is kept as the beast waiting for kCapture or kRelease; a later one takes its
  // place.
  if (found["type"].toInt() == 2) player.set("valley.info.pet_id", found["id"]);
  return merged(common(call), found);
});

// The captured beast joins the pet list as the sample's record of a new pet of its kind has it, where it gives one.
const Handler kCapture("PetService.getPet", [](Call& call) -> Value {
  Player& player = call.player();
  const Value id = player.get("valley.info.pet_id");
  if (id.toInt() == 0) throw Refusal{1, "Nothing to capture."};
  // Cleared at once, so that the same find cannot be captured twice.
  player.set("valley.info.pet_id", 0);
  player.add("valley.today_pet_num", 1);
  if (const Value kind = player.get("valley.newPets." + id.toString()); kind.isObject()) {
    // The number comes from the list's size before the append: with 12 pets held, the new one is
    // 962.
    const int petId = kFirstCaughtPet + static_cast<int>(player.get("pets").size());
    player.append("pets", merged(kind, Value::object({{"id", concat(petId)}, {"pet_id", id.toString()}})));
  }
  return Value::object({{"id", id}});
});

// Clears the waiting beast, so a capture is refused until another search finds one.
const Handler kRelease("PetService.freePet", [](Call& call) -> Value {
  call.player().set("valley.info.pet_id", 0);
  return Value::object({{"free_back", Value::list({Value::object({{"type", "other"}, {"id", 101}, {"num", 15}})})}});
});

const Handler kBuySearch("PetService.buyFindCount", [](Call& call) -> Value {
  // The price stands here and in the answer, and the two must agree.
  call.pay("gold", 20);
  call.player().add("valley.tequan_free", 1);
  return Value::object({{"cost_gold", 20}});
});

const Handler kStart("PetService.autoFind", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = hillPath(call, call.args[1]);
  player.set(path + ".find_auto", 1);
  // An absolute time, so that hills() can count down to it without a timer; starting again on the
  // same hill sets a fresh end.
  player.set(path + ".end", call.now() + player.get("valley.cd_time").toNumber());
  return Value::object({{"ok", 1}});
});

const Handler kFinish("PetService.cancelCD", [](Call& call) -> Value {
  const double gold = call.pay("gold", 30);
  // Moving the end to now makes the hill show 0 seconds left. The search still counts as started,
  // so its finds wait for kCollect.
  call.player().set(hillPath(call, call.args[1]) + ".end", call.now());
  return Value::object({{"gold_balance", gold}});
});

const Handler kCollect("PetService.getFindAward", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = hillPath(call, call.args[1]);
  if (player.get(path + ".find_auto").toInt() == 0) throw Refusal{1, "Nothing to collect."};
  // Cleared before the drops are given, so a second collection is refused until a new search
  // starts.
  player.set(path + ".find_auto", 0);
  player.erase(path + ".end");
  // What the search found, as its window listed it, is the player's.
  drops::move(call, player.get(path + ".find_drop"));
  return Value::object({{"ok", 1}});
});

const Handler kBag("PetService.autoPetBag", [](Call& call) -> Value { return call.player().get("valley.bag"); });

const Handler kAssign("PetService.getAutoPet", [](Call& call) -> Value {
  Player& player = call.player();
  // Read before the list is emptied below, since the number released is counted from it.
  const Value bag = player.get("valley.bag.pet_ids");
  const std::string text = call.args[1].toString();
  // Just the number of ids in the comma-separated text matters. An empty text is counted as none
  // without being split.
  const int chosen = text.empty() ? 0 : static_cast<int>(split(text, ",").size());
  player.set("valley.bag.pet_ids", Value::list());
  player.add("valley.bag.now_num", chosen);
  // The pets not chosen are released at 10 a head: a bag of 5 with "3,7" chosen releases 3 and
  // shows 30. Choosing more than the bag holds counts as none released.
  const int released = std::max(0, static_cast<int>(bag.size()) - chosen);
  return Value::object(
      {{"free_back", Value::list({Value::object({{"type", "other"}, {"id", 101}, {"num", 10 * released}})})}});
});

const Handler kStore("PetService.petStore", [](Call& call) -> Value {
  const Player& player = call.player();
  return Value::object({{"store", player.get("valley.store")}, {"xihao", player.get("valley.xihao")}});
});

const Handler kExchange("PetService.exchange", [](Call& call) -> Value {
  Player& player = call.player();
  const std::string path = player.find("valley.store", "goods_id", call.args[1]);
  if (path.empty()) throw Refusal{1, "No such goods."};
  // The flag allows one exchange for each row: it is cleared below, and a row at 0 is refused.
  if (player.get(path + ".have_to_buy").toInt() == 0) throw Refusal{1, "Exchanged already."};
  player.set(path + ".have_to_buy", 0);
  const Value info = player.get("user_info");
  return Value::object({{"silver", info["silver"]},
                        {"yueli", info["social_exp"]},
                        {"wuhun", info["action_exp"]},
                        {"shoudan", player.get(path + ".goods.0.num")},
                        {"drop_info", player.get(path + ".goods")}});
});

}  // namespace
}  // namespace standin
