// The pet window: the pets are the list "pets", and the page's stocks live in "pet_page". Gains follow the sample
// tables' numbers, so that stars, grades and soul levels move as the screen expects.
#include <algorithm>

#include "platform/data/Strings.h"
#include "standin/Handler.h"

namespace standin {
namespace {

// This code and the three after it reach Refusal alone, without a sentence, while the refusals
// made with code 1 carry their text.
constexpr int kNoPills = 1601;
constexpr int kNoTalismans = 1602;
constexpr int kNoStones = 1603;
constexpr int kLinedUp = 1604;
constexpr int kLongestName = 20;  // In columns: a wide letter takes two.
// A star is won by experience until this cap. Only at the cap can addColor raise the grade, and
// the stars then start again from 0.
constexpr int kTopStar = 10;
constexpr int kTopGrade = 5;
constexpr int kTopSoul = 60;
constexpr int kPillResource = 301;
// The order is a rule. addHunExp takes attribute 1 to 6 as place 0 to 5 here, and backInfo builds
// stone ids from the same places, so moving a name would tie a stat to another stat's stones.
constexpr const char* kStats[] = {"hp", "attack", "defense", "shenfa", "bone", "in_force"};

// Prices and limits are read from this answer, whereas what the player owns is read and written
// under "pet_page" in the player's state.
Value page(Call& call) { return call.data("PetService.inPetPage"); }

// Of the sample's "pet_star_level" and "pet_hun_level".
int starExpNeeded(int color, int star) { return color * 200 + star * 40; }
// Level 0 needs 50 and level 1 needs 100. By the line above, a pet of color 3 with 2 stars needs 3
// * 200 + 2 * 40 = 680 for its next star.
int soulExpNeeded(int level) { return (level + 1) * 50; }

// Turns the id that the client sends into the path of the pet's record, to which callers append
// field names such as ".pet_star". It throws for an unknown id, so handlers call it before they
// take any payment.
std::string petPath(Call& call, const Value& id) {
  const std::string path = call.player().find("pets", "id", id);
  if (path.empty()) throw Refusal{1, "That pet is not yours."};
  return path;
}

// A pet is lined up when its position is above 0, so calling this with true and then false splits
// the pets into two lists with no overlap.
Value lined(Call& call, bool up) {
  Value chosen = Value::list({});
  for (const Value& pet : call.player().get("pets")) {
    if ((pet["pet_position"].toInt() > 0) == up) chosen.push(pet);
  }
  return chosen;
}

// The stock is compared before it is reduced, so a refusal leaves it untouched and a payment of
// exactly what is left brings it to 0.
void spend(Call& call, const std::string& stock, int amount, int shortage) {
  if (call.player().get("pet_page." + stock).toInt() < amount) throw Refusal{shortage};
  call.player().add("pet_page." + stock, -amount);
}

const Handler kPage("PetService.inPetPage", [](Call& call) -> Value {
  // The sample answer serves as the base, and the fields that the player's own state decides are
  // written over it.
  Value content = page(call);
  Value disciples = Value::list({});
  for (const Value& disciple : call.player().get("disciples")) {
    if (disciple["position"].toInt() > 0) disciples.push(disciple);
  }
  content.set("un_battle", lined(call, false));
  content.set("in_battle", lined(call, true));
  content.set("dizi", disciples);
  content.set("shoudan", call.player().get("pet_page.shoudan"));
  content.set("xishoufu_num", call.player().get("pet_page.xishoufu_num"));
  content.set("user_hun_info", call.player().get("pet_page.hun"));
  content.set("now_num", static_cast<int>(call.player().get("pets").size()));
  return content;
});

const Handler kSetPosition("PetService.setPosition", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  const int position = call.args[2].toInt();
  // Whoever holds the place is sent out first, so that two pets never share it. Position 0 means
  // out of the line-up, which many pets may have at once, so nothing is cleared for it.
  if (position > 0) {
    const Value pets = call.player().get("pets");
    for (std::size_t i = 0; i < pets.size(); ++i) {
      if (pets[i]["pet_position"].toInt() == position) call.player().set(concat("pets.", i, ".pet_position"), 0);
    }
  }
  // Written after the loop, because the loop also clears this pet if it already stood in that
  // place.
  call.player().set(path + ".pet_position", position);
  return Value::object();
});

const Handler kAddExp("PetService.addExp", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  // Kind 1 is paid in pills, 2 and 3 in gold. The clamp keeps kind - 1 within the first three
  // entries of both price lists.
  const int kind = std::clamp(call.args[2].toInt(), 1, 3);
  const int count = std::max(1, call.args[3].toInt());
  const Value prices = page(call);
  const int cost = prices["star_need_matter_num"][kind - 1].toInt() * count;
  const int gained = prices["star_add_exp"][kind - 1].toInt() * count;
  int costGold = 0;
  int costPills = 0;
  // Payment comes before the pet is touched, so a refusal for want of pills leaves its stars and
  // experience as they were.
  if (kind == 1) {
    spend(call, "shoudan", cost, kNoPills);
    costPills = cost;
  } else {
    call.pay("gold", cost);
    costGold = cost;
  }
  Player& player = call.player();
  int star = player.get(path + ".pet_star").toInt();
  int exp = player.get(path + ".pet_exp").toInt() + gained;
  const int color = player.get(path + ".pet_color").toInt();
  bool newStar = false;
  // One gain can cross several stars, each dearer than the last. With color 2, no stars and 900
  // experience, 400 buys the first star, 440 the second, and 60 stays towards the third.
  while (star < kTopStar && exp >= starExpNeeded(color, star)) {
    exp -= starExpNeeded(color, star);
    ++star;
    newStar = true;
    // Each star adds a twentieth, rounded down, plus 1, so that even a small stat grows. The gain
    // compounds: 100 becomes 106, then 112.
    for (const char* stat : kStats) player.add(path + "." + stat, player.get(path + "." + stat).toInt() / 20 + 1);
  }
  // There is no further star to save for, so the remainder is dropped.
  if (star >= kTopStar) exp = 0;
  player.set(path + ".pet_star", star);
  player.set(path + ".pet_exp", exp);
  return Value::object({{"cost_gold", costGold},
                        {"cost_shoudan_num", costPills},
                        {"new_star", newStar ? 1 : 0},
                        {"add_exp", gained},
                        {"pet_info", player.get(path)}});
});

const Handler kAddColor("PetService.addColor", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  Player& player = call.player();
  // Both conditions must hold: all stars won, and a grade still below the top.
  if (player.get(path + ".pet_star").toInt() < kTopStar || player.get(path + ".pet_color").toInt() >= kTopGrade) {
    throw Refusal{1, "The pet cannot rise a grade yet."};
  }
  player.add(path + ".pet_color", 1);
  player.set(path + ".pet_star", 0);
  player.set(path + ".pet_exp", 0);
  // A fifth is added, rounded down: 104 gains 20 and becomes 124.
  for (const char* stat : kStats) player.add(path + "." + stat, player.get(path + "." + stat).toInt() / 5);
  return Value::object({{"pet_info", player.get(path)}});
});

const Handler kAddHunExp("PetService.addHunExp", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  const int attribute = std::clamp(call.args[2].toInt(), 1, 6);
  const int color = call.args[3].toInt();
  const int count = std::max(1, call.args[4].toInt());
  const Value prices = page(call);
  Value resource;
  for (const Value& entry : prices["add_hun_resource"]) {
    if (entry["color"].toInt() == color) resource = entry;
  }
  if (resource.isNull()) throw Refusal{1, "No such soul stone."};
  // The stone's id is made of attribute and color: attribute 2 with color 3 gives 200 + 20 + 3 =
  // 223.
  const std::string stones = call.player().find("pet_page.hun", "id", 200 + attribute * 10 + color);
  // Stones are only checked here and are taken after spend has accepted the talismans. A shortage
  // of either therefore leaves both stocks whole.
  if (stones.empty() || call.player().get(stones + ".num").toInt() < count) throw Refusal{kNoStones};
  spend(call, "xishoufu_num", resource["need_xishou"].toInt() * count, kNoTalismans);
  call.player().add(stones + ".num", -count);

  const std::string written = resource["up_num"].toString();
  // Takes the number before the first comma. Without a comma, find gives npos and substr keeps the
  // whole text.
  const int least = Value(written.substr(0, written.find(','))).toInt();
  Player& player = call.player();
  const std::string stat = kStats[attribute - 1];
  Value gains = Value::list({});
  int total = 0;
  for (int i = 0; i < count; ++i) {
    // The remainder is taken before the sum, so the gains vary in a fixed pattern from least to
    // least + 19. With least 10, five stones give 10, 17, 24, 11 and 18, which is 80.
    const int gain = least + i * 7 % 20;
    gains.push(gain);
    total += gain;
  }
  int level = player.get(path + "." + stat + "_lv").toInt();
  int exp = player.get(path + "." + stat + "_exp").toInt() + total;
  bool levelUp = false;
  // Those 80 on a fresh soul pay 50 for level 1 and leave 30 of the 100 that level 2 needs. Unlike
  // star experience, what remains at the top level is kept.
  while (level < kTopSoul && exp >= soulExpNeeded(level)) {
    exp -= soulExpNeeded(level);
    ++level;
    levelUp = true;
  }
  player.set(path + "." + stat + "_lv", level);
  player.set(path + "." + stat + "_exp", exp);
  return Value::object({{"cost_hun_num", count},
                        {"cost_xishou_num", resource["need_xishou"].toInt() * count},
                        {"add_exp_total", gains},
                        {"add_exp", total},
                        {"level_up", levelUp ? 1 : 0},
                        {"info", player.get(path)}});
});

// What a release gives back: half the soul stones that its souls' levels stand for, and pills for its stars.
Value backInfo(Call& call, const std::string& path) {
  // Only reads the pet, so the preview and the release itself can share it and show the same
  // figures.
  const Value pet = call.player().get(path);
  Value souls = Value::list({});
  for (int i = 0; i < 6; ++i) {
    const int level = pet[concat(kStats[i], "_lv")].toInt();
    // The stones given back are of color 3, ids 213 to 263 in the order of kStats. Halving rounds
    // down: level 7 returns 3, and level 1 is listed with 0.
    souls.push(Value::object({{"type", "other"}, {"id", 200 + (i + 1) * 10 + 3}, {"num", level / 2}}));
  }
  // Each grade above the first counts as ten stars: color 3 with 4 stars gives 2 * 10 + 4 = 24
  // pills.
  const int pills = (pet["pet_color"].toInt() - 1) * 10 + pet["pet_star"].toInt();
  return Value::object(
      {{"back_shouhun", souls},
       {"back_shoudan", Value::list({Value::object({{"type", "other"}, {"id", kPillResource}, {"num", pills}})})}});
}

const Handler kPreDelete("PetService.preDeletePet", [](Call& call) -> Value {
  return Value::object({{"back_info", backInfo(call, petPath(call, call.args[1]))}});
});

const Handler kDelete("PetService.deletePet", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  if (call.player().get(path + ".pet_position").toInt() > 0) throw Refusal{kLinedUp};
  // Worked out before the erase below, since it reads the record that the erase removes.
  const Value back = backInfo(call, path);
  for (const Value& soul : back["back_shouhun"]) {
    const std::string stones = call.player().find("pet_page.hun", "id", soul["id"]);
    if (!stones.empty()) call.player().add(stones + ".num", soul["num"].toInt());
  }
  call.player().add("pet_page.shoudan", back["back_shoudan"][0]["num"].toInt());
  call.player().erase(path);
  return Value::object({{"back_info", back}, {"id", call.args[1]}});
});

const Handler kRename("PetService.rename", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  const std::string name = call.args[2].toString();
  // The client sends the name as typed; the server judges its length.
  if (displayWidth(name) > kLongestName) throw Refusal{1, "That name is too long."};
  // The length has been judged by now, so a name that is refused costs nothing.
  const int price = page(call)["rename_cost_gold"].toInt();
  call.pay("gold", price);
  call.player().set(path + ".pet_name", name);
  return Value::object({{"cost_gold", price}});
});

// A portion: pills for `type` 1, gold otherwise; its experience completes a level in four.
const Handler kUpPotential("PetService.upPotential", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  Player& player = call.player();
  const bool pills = call.args[2].toInt() == 1;
  // Pills and gold keep separate counts on the pet, each held against its own limit from the page.
  const std::string used = pills ? ".use_shoudan_times" : ".use_gold_times";
  if (player.get(path + used).toInt() >= page(call)[pills ? "shoudan_max_times" : "gold_max_times"].toInt()) {
    throw Refusal{1, "No portions are left."};
  }
  // The price stands on the pet itself and rises after each portion, by 1 for pills or 10 for
  // gold.
  const int price = player.get(path + (pills ? ".cost_shoudan" : ".cost_gold")).toInt();
  Value resource;
  if (pills) {
    spend(call, "shoudan", price, kNoPills);
    resource = Value::object({{"type", 1}, {"num", player.get("pet_page.shoudan")}});
  } else {
    resource = Value::object({{"type", 2}, {"num", call.pay("gold", price)}});
  }
  const int level = player.get(path + ".pet_potential_lv").toInt();
  // At level 2 a portion gives 300 / 4 = 75, so four make the 300 exactly. The level does not rise
  // here; upPotentialLv does that on request.
  player.add(path + ".pet_potential_exp", (level * 100 + 100) / 4);
  player.add(path + used, 1);
  player.add(path + (pills ? ".cost_shoudan" : ".cost_gold"), pills ? 1 : 10);
  return Value::object({{"new_pet_info", player.get(path)}, {"resource", resource}});
});

const Handler kUpPotentialLv("PetService.upPotentialLv", [](Call& call) -> Value {
  const std::string path = petPath(call, call.args[1]);
  Player& player = call.player();
  const int level = player.get(path + ".pet_potential_lv").toInt();
  const int exp = player.get(path + ".pet_potential_exp").toInt();
  if (exp < level * 100 + 100) throw Refusal{1, "The potential is not complete."};
  player.set(path + ".pet_potential_lv", level + 1);
  // Experience beyond the level's need is carried over, and both portion counts restart for the
  // new level.
  player.set(path + ".pet_potential_exp", exp - (level * 100 + 100));
  player.set(path + ".use_shoudan_times", 0);
  player.set(path + ".use_gold_times", 0);
  return Value::object({{"new_pet_info", player.get(path)}});
});

}  // namespace
}  // namespace standin
