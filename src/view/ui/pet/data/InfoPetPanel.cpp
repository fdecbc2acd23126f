/*
 * Turns the server's page answer into typed fields once, so that the tabs need not read raw
 * values. Plain numbers and lists are read in the initialiser list; pets, disciples, stones and
 * grade prices are built in the body. Nothing here is checked against anything else.
 */
#include "view/ui/pet/data/InfoPetPanel.h"

#include "model/disciple/InfoDiziNpc.h"
#include "model/pet/InfoPet.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace {

// A list or an object keyed by numbers, read by its keys.
std::map<int, int> indexed(const Value& list) {
  // The object {"2": 10} becomes 2 to 10. Should two keys read as the same number, the later entry
  // wins.
  std::map<int, int> byIndex;
  for (const auto& [key, value] : list.entries()) byIndex[Value(key).toInt()] = value.toInt();
  return byIndex;
}

// "20,60" into its two whole numbers.
std::pair<int, int> range(const Value& text) {
  const std::string written = text.toString();
  const auto comma = written.find(',');
  // A text without a comma, such as "20", gives 20 and 0.
  if (comma == std::string::npos) return {Value(written).toInt(), 0};
  return {Value(written.substr(0, comma)).toInt(), Value(written.substr(comma + 1)).toInt()};
}

}  // namespace

InfoPetPanel::InfoPetPanel(const Value& content)
    : shoudan(content["shoudan"].toInt()),
      star_need_matter_num(content["star_need_matter_num"].toInts()),
      star_add_exp(content["star_add_exp"].toInts()),
      open_hill(content["open_hill"].toInts()),
      color_up_condition(indexed(content["color_up_condition"])),
      pet_position_open(indexed(content["pet_position_open"])),
      position_match_add(content["position_match_add"].toNumber()),
      position_all_match_add(content["position_all_match_add"].toNumber()),
      xishoufu_matter_id(content["xishoufu_matter_id"].toInt()),
      xishoufu_num(content["xishoufu_num"].toInt()),
      special_hun_add(content["special_hun_add"].toNumber()),
      rename_cost_gold(content["rename_cost_gold"].toInt()),
      now_num(content["now_num"].toInt()),
      total_num(content["total_num"].toInt()),
      shoudan_max_times(content["shoudan_max_times"].toInt()),
      gold_max_times(content["gold_max_times"].toInt()) {
  for (const Value& pet : content["un_battle"]) un_battle.push_back(make<InfoPet>(pet));
  // The lined-up pets come keyed by position, with empty places among them.
  for (const Value& pet : content["in_battle"]) {
    // An empty place may come as a false value or as an empty container, and both are skipped. The
    // size of `in_battle` is thus the number of lined-up pets, which isAllMatch counts on. The key
    // is dropped here; lookups go by the pet's own `pet_position`.
    if (pet.toBool() && !(pet.isContainer() && pet.empty())) in_battle.push_back(make<InfoPet>(pet));
  }
  for (const Value& disciple : content["dizi"]) dizi.push_back(make<InfoDiziNpc>(disciple));
  for (const Value& entry : content["add_hun_resource"]) {
    // Filled by place, so the order must stay that of HunResource's fields: grade, talismans, then
    // experience range.
    add_hun_resource.push_back({entry["color"].toInt(), entry["need_xishou"].toInt(), range(entry["up_num"])});
  }
  for (const Value& entry : content["user_hun_info"]) {
    // Each stone is an object of its own, so the chosen stone and this list share one count.
    auto stone = make<PetSoulStone>();
    stone->id = entry["id"].toInt();
    stone->type = entry["type"].toString();
    stone->num = entry["num"].toInt();
    user_hun_info.push_back(stone);
  }
}
