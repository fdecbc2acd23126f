// The New Year flag's chips are items of the bag: the flag counts what the bag holds of each, and a shake with chips
// takes them from it; a shake with gold spends gold. Either brings points.
#include <algorithm>
#include <vector>

#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {
namespace {

constexpr int kPointsAShake = 10;
constexpr const char* kChips[] = {"up", "midd", "down"};

int heldOf(const Player& player, const Value& item) {
  const auto held = drops::holdings(player);
  const auto found = held.find(concat("item:", item.toString()));
  return found == held.end() ? 0 : static_cast<int>(found->second);
}

const Handler kFlag("YuandanService.Yuandan", [](Call& call) {
  Value content = call.data();
  Value chips = content["chip_infos"];
  for (const char* chip : kChips) {
    Value info = chips[chip];
    info.set("user_chip_num", heldOf(call.player(), info["chip_id"]));
    chips.set(chip, info);
  }
  content.set("chip_infos", chips);
  return content;
});

// The ranking's own row stands at the player's points, and the players stand in the order of their points at the
// places that the rows write, each place with its prize: the bar under the list and the row agree.
const Handler kRanking("YuandanService.topPage", [](Call& call) {
  Value content = call.data();
  std::vector<Value> places, players;
  for (Value row : content["top"]) {
    places.push_back(row);
    if (row["uid"].toInt() == call.player().id()) row.set("point", call.player().get("flag.point"));
    players.push_back(row);
  }
  const auto byRank = [](const Value& row) { return row["rank"].toInt(); };
  std::ranges::stable_sort(places, std::less(), byRank);
  std::ranges::stable_sort(players, std::greater(), [](const Value& row) { return row["point"].toNumber(); });
  Value top = Value::list();
  for (size_t at = 0; at < players.size(); ++at) {
    Value row = players[at];
    row.set("rank", places[at]["rank"]);
    row.set("drop_info", places[at]["drop_info"]);
    if (row["uid"].toInt() == call.player().id()) content.set("ranking", places[at]["rank"]);
    top.push(row);
  }
  content.set("top", top);
  return content;
});

const Handler kShake("YuandanService.yaoQi", [](Call& call) -> Value {
  Player& player = call.player();
  Value content = Value::object({{"drop", player.get("flag.shake_drop")}});
  if (call.args[1].toInt() == 1) {
    content.set("gold_balance", call.pay("gold", player.get("flag.need_gold").toNumber()));
  } else {
    for (const char* chip : kChips) {
      const Value need = player.get(concat("flag.chips.", chip));
      if (heldOf(player, need["chip_id"]) < need["need_chip_num"].toInt()) throw Refusal{1, "Not enough chips."};
    }
    for (const char* chip : kChips) {
      const Value need = player.get(concat("flag.chips.", chip));
      drops::takeItem(call, need["chip_id"], need["need_chip_num"].toInt());
    }
  }
  player.add("flag.point", kPointsAShake);
  return content;
});

}  // namespace
}  // namespace standin
