// The roster, special traits and the exchange move heroes between, into and out of "disciples" and "backHill".
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// Moves heroes between the two hills, gives them traits, and trades them for skill points or for
// other heroes. Each removal goes through takeAway(), which finds the hero on either hill, erases
// it and frees its gear and skills before the caller stores it elsewhere or lets it go. The lists
// shown are built by heroesOn(), which leaves out those away on a formation and completes each
// record through listed(). lingwuInfo must run before dolingwu, because it stores the terms that
// the latter charges.
constexpr char kFrontHill[] = "disciples";
constexpr char kBackHill[] = "backHill";
constexpr int kRoomPrice = 50;
constexpr int kRoomAdded = 5;
constexpr int kSpiritPrice = 1000;
constexpr int kGoldPrice = 10;
constexpr int kPointsAGrade = 20;

bool isSpare(const Value& hero) { return hero["type"].toInt() != 1 && hero["position"].toInt() == 0; }

// With the keys that the various lists add to a disciple.
Value listed(Player& player, const Value& stored) {
  Value hero = merged(player.get("roster.blank"), stored);
  // Power is derived and not stored: level 10 with colors 4 gives 10 * 4 * 45 = 1800.
  const int power = hero["level"].toInt() * hero["colors"].toInt() * 45;
  if (hero["type"].toInt() == 1) {
    hero.set("zm_icon_id", player.get("user_info.zm_icon_id"));
  } else {
    // For the lists, type becomes 2 for a spare hero and 0 for one in a position, while type 1
    // stays as it is.
    hero.set("type", isSpare(hero) ? 2 : 0);
  }
  return hero.set("user_npc_id", hero["id"]).set("zhanli", power).set("power", power);
}

// Heroes come in the order of the hills given. The spare test reads the stored record, before
// listed() rewrites its type.
Value::List heroesOn(Player& player, std::initializer_list<const char*> hills, bool spareOnly = false) {
  Value::List heroes;
  for (const char* hill : hills) {
    for (const Value& hero : player.get(hill)) {
      if (hero["location_value"].toInt() > 0) continue;  // Away on a formation.
      if (!spareOnly || isSpare(hero)) heroes.push_back(listed(player, hero));
    }
  }
  return heroes;
}

// Looks on the front hill first, then the back, and throws when the id is on neither, so callers
// never get an empty path.
std::string pathOf(Player& player, const Value& id) {
  for (const char* hill : {kFrontHill, kBackHill}) {
    if (std::string path = player.find(hill, "id", id); !path.empty()) return path;
  }
  throw Refusal{1, "You have no such hero."};
}

// Takes a hero off its hill. What it carried is free again.
Value takeAway(Player& player, const Value& id) {
  const std::string path = pathOf(player, id);
  // The record must be read before the path is erased; the returned hero is then the only one the
  // caller has to work with.
  Value hero = merged(player.get("roster.blank"), player.get(path));
  player.erase(path);
  for (const auto& [list, holder] : {std::pair("equipment", "position_id"), std::pair("skills", "user_npc_id")}) {
    // Each pass finds one item still held by this hero and sets its holder to 0. That write is
    // what ends the loop, since the same item would otherwise be found again.
    for (std::string held; !(held = player.find(list, holder, id)).empty();) {
      player.set(concat(held, ".", holder), 0);
      player.set(held + ".position", 0);
    }
  }
  return hero;
}

// The last digit of the id sets the grade: an id ending in 0 gives 1, one ending in 2 gives 5.
int gradeOfCard(const Value& id) { return id.toInt() % 10 * 2 + 1; }

Value dispersalPrices(int grade) {
  const auto price = [](int cost, int points) {
    return Value::object({{"res_num", cost}, {"get_skill_point", points}});
  };
  // The ordinary price comes first and the advanced second, and sangong picks by that index. Grade
  // 5 costs 5000 for 100 points, or 50 gold for 200.
  return Value::list(
      {price(grade * kSpiritPrice, grade * kPointsAGrade), price(grade * kGoldPrice, 2 * grade * kPointsAGrade)});
}

Value heroDrop() { return Value::list({Value::object({{"id", 50001}, {"type", "matter"}, {"num", 2}})}); }

const Handler kRoster("RecruitService.diZiManage", [](Call& call) -> Value {
  Player& player = call.player();
  // The counts are the lengths of these lists, so heroes away on a formation are not included in
  // them.
  const Value front = heroesOn(player, {kFrontHill});
  const Value back = heroesOn(player, {kBackHill});
  return Value::object({{"qs_sum", player.get("roster.frontPlaces")},
                        {"qs_cur_sum", front.size()},
                        {"hs_sum", player.get("roster.backPlaces")},
                        {"hs_cur_sum", back.size()},
                        {"need_gold", kRoomPrice},
                        {"add_num", kRoomAdded},
                        {"dizi_list", Value::list({front, back})}});
});

const Handler kMove("RecruitService.diZiAreaChange", [](Call& call) -> Value {
  bool hadGear = false;
  for (const Value& id : call.args[1]) {
    Value hero = takeAway(call.player(), id);
    // Must be read before the flags are cleared below. They are cleared because takeAway() has
    // already freed what the hero carried. One geared hero among those moved is enough to set
    // have_zb.
    hadGear |= hero["has_zhuangbei"].toInt() == 1;
    call.player().append(call.args[2].toInt() == 1 ? kBackHill : kFrontHill,
                         hero.set("has_zhuangbei", 0).set("has_skill", 0));
  }
  return Value::object({{"npc_ids", call.args[1]}, {"have_zb", hadGear ? 1 : 0}});
});

const Handler kTraitOffer("RecruitService.lingwuInfo", [](Call& call) -> Value {
  Value offer = call.data();
  // The offer's terms are kept so that dolingwu charges from them and not from figures in its own
  // arguments.
  call.player().set("roster.offeredTrait", offer["buff_info"]);
  return offer.set("npc_list", heroesOn(call.player(), {kFrontHill}));
});

const Handler kComprehend("RecruitService.dolingwu", [](Call& call) -> Value {
  const Value terms = call.player().get("roster.offeredTrait");
  call.player().set(pathOf(call.player(), call.args[1]) + ".special_buff_id", call.args[2]);
  return Value::object({{"silver_bal", call.pay("silver", terms["cost_silver"].toNumber())},
                        {"skill_point_bal", call.pay("skill_point", terms["skill_point"].toNumber())}});
});

const Handler kDispersalList("RecruitService.getGraspInfo", [](Call& call) -> Value {
  Value::List heroes = heroesOn(call.player(), {kBackHill});
  // A hero's grade is its colors, whereas a card's is worked out from its id. Only heroes list a
  // drop, and likewise sangong gives none for a card.
  for (Value& hero : heroes) hero.set("cost_res", dispersalPrices(hero["colors"].toInt())).set("drop", heroDrop());
  Value::List cards;
  for (const auto& [id, count] : call.player().get("roster.cards").entries()) {
    cards.push_back(Value::object(
        {{"id", id}, {"sys_matter_id", id}, {"num", count}, {"cost_res", dispersalPrices(gradeOfCard(id))}}));
  }
  return Value::object(
      {{"ord_times", call.player().get("roster.ordinaryDispersals")}, {"res", heroes}, {"card_info", cards}});
});

const Handler kDisperse("RecruitService.sangong", [](Call& call) -> Value {
  Player& player = call.player();
  const Value& id = call.args[1];
  const bool advanced = call.args[2].toInt() == 2;
  const bool isCard = call.args[3].toInt() == 2;
  if (isCard) player.add(concat("roster.cards.", id), -1);
  // A card is counted down by one, while a hero is taken off its hill here, and the returned
  // record still tells its colors for the price.
  const Value price =
      dispersalPrices(isCard ? gradeOfCard(id) : takeAway(player, id)["colors"].toInt())[advanced ? 1 : 0];
  call.pay(advanced ? "gold" : "action_exp", price["res_num"].toNumber());
  player.add("user_info.skill_point", price["get_skill_point"].toNumber());
  if (player.get("roster.ordinaryDispersals").toInt() > 0) player.add("roster.ordinaryDispersals", -1);
  // Built last, after the payment and the points are booked, because it names the balances by
  // their paths in the state.
  return call.expand(Value::object({{"ord_times", "$roster.ordinaryDispersals"},
                                    {"drop", isCard ? Value::list() : drops::move(call, heroDrop())},
                                    {"wuhun_bal", "$user_info.action_exp"},
                                    {"gold_bal", "$user_info.gold"},
                                    {"skill_point_bal", "$user_info.skill_point"}}));
});

const Handler kSpareDisciples("DiziExchangeService.matchDizi", [](Call& call) -> Value {
  return Value::object({{"list", heroesOn(call.player(), {kFrontHill, kBackHill}, true)}});
});

// The new hero takes the id and the trait of the first disciple given up.
const Handler kExchange("DiziExchangeService.doExchange", [](Call& call) -> Value {
  Player& player = call.player();
  for (const Value& offer : call.data("DiziExchangeService.inPage")["info"]) {
    if (offer["id"] != call.args[1]) continue;
    call.pay("gold", offer["gold"].toNumber());
    call.pay("silver", offer["silver"].toNumber());
    // The first disciple must be off its hill before the new hero is appended under the same id,
    // or pathOf() could find the old one. Its trait is kept from the returned record.
    const Value trait = takeAway(player, call.args[2])["special_buff_id"];
    for (const int slot : {3, 4, 5}) takeAway(player, call.args[slot]);
    // The new hero starts from the blank record and takes only the listed keys from the offer;
    // dizi_id serves as both its system id and its icon.
    Value hero = player.get("roster.blank");
    for (const char* key : {"user_npc_name", "colors", "dizi_buff"}) hero.set(key, offer[key]);
    hero.set("id", call.args[2].toString()).set("system_npc_id", offer["dizi_id"]).set("icon_id", offer["dizi_id"]);
    player.append(kFrontHill, hero.set("special_buff_id", trait));
    return Value::object({{"cost_gold", offer["gold"]}, {"cost_silver", offer["silver"]}, {"speical_buff_id", trait}});
  }
  throw Refusal{1, "That hero has moved on."};
});

}  // namespace
}  // namespace standin
